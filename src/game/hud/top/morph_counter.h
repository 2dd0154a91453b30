#pragma once

#include <string>

#include "game/database/collectible_queries.h"
#include "game/logic/access.h"

namespace curio::hud {

// "int_panel_morphs": counts the morphing items that the player has collected, and has the reward granted when the
// count is full, whether it is shown or not. It slides in at the top centre and leaves again by itself.
class MorphCounter : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;
  // Takes the body away without a slide, a moment from now.
  void HideQuickly();

 private:
  void Show();
  void Hold();
  void Hide();
  void ShowStoredRecord();
  void Update(const MorphInfo& morph, bool instant);
  void AnimChangeCount(int count, bool instant);
  void CheckCountFull(int count);
  void GrantReward();

  std::string MorphName() const;
  void ReadRecord();
  bool IsFull(int count) const { return stored_.count_max > 0 && count >= stored_.count_max; }
  double ShownY() const;
  Object body() const { return Find("obj_int_panel_morphs"); }
  Object catcher() const { return Find("obj_int_panel_morphs_transparent"); }

  MorphInfo stored_;  // as last read; all zero for a player without the record
  int shown_count_ = 0;
  bool hidden_ = true;
};

}  // namespace curio::hud
