#pragma once

#include <string>

#include "game/hud/panel_button.h"

namespace curio::hud {

// "int_button_playerroom": the door to the player's own room, which a tap unlocks for keys once the level is reached.
class PlayerRoomButton : public PanelButton {
 public:
  using PanelButton::PanelButton;

  void Init() override;
  void Show() override;

 private:
  void Hide();
  void Update();
  void SetDoorOpen(bool open) const;
  void LightingShow() const { SetAndReportGlow(true); }
  void LightingHide() const { SetAndReportGlow(false); }
  bool IsQuestDone() const;

  void Tap();
  void AskForKeys();
  void AnimOpenStart();
  void AnimOpenEnd();
  void RequestOpenRoom() const;

  std::string first_room_;
  int key_price_ = 0;
  int unlock_level_ = 0;
  bool unlocked_ = false;  // as of the last update
};

}  // namespace curio::hud
