#pragma once

#include "game/scenes/play/access.h"

namespace curio::scenes {

// "int_ho_panelscore": the points of the play, the combo multiplier, and a bar that drains while the combo lasts.
class ScorePanel : public PlayModule {
 public:
  using PlayModule::PlayModule;

  void Init() override;

  void UpdateScore(int points, int combo_mul);
  // An item's points float up from where it lay.
  void UpdatePopupText(int points, const Object& target);
  void ActiveBar(bool active) const { bar().SetActive(active); }

 private:
  Object bar() const { return Find("grd_int_ho_panelscore_multiplier_bar_fill"); }
  Object bar_flash() const { return Find("grd_int_ho_panelscore_multiplier_bar_fill_over"); }
  void Show();
  void Hide();
  void RefillAndDrain(Seconds time);
  void StopCombo() const;

  bool hidden_ = false;
  int popups_made_ = 0;
};

}  // namespace curio::scenes
