#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/hud/hud_button.h"

namespace curio::hud {

// "int_button_mtg": the collection set that the player is working on. A tap opens its device while parts are missing,
// and once it is whole takes the player to its place and fires "mtg_used:<set>" there. A whole set can also be dragged
// onto its place.
class SetButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;

 private:
  enum class SetState { kNone, kCurrent, kCollected, kClosed };
  static SetState ParseState(std::string_view text);

  void Load();
  void ReadComponents();
  void Show(bool force);
  void Forget();
  void OnSetStateChanged(const Value& params);
  void OnItemCountChanged(const Value& params);

  void Tap();
  void OpenDevice();
  void OfferDownload();
  void GoAndUse();
  void OnDrop();
  void Use(const std::string& set);

  Value Rules() const;
  Object completed_glow() const { return Find("pfx_int_button_mtg_completed"); }
  Object task_glow() const { return Find("pfx_int_button_mtg_task"); }

  std::string set_;
  SetState set_state_ = SetState::kNone;
  std::vector<std::string> components_;
};

}  // namespace curio::hud
