#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/hud/panel_button.h"
#include "game/ports/updatable.h"
#include "game/runtime/event_bus.h"

namespace curio::hud {

// "int_button_amulets": opens the amulets dialog. While exactly one amulet is active it wears that amulet's icon and
// counts its time down. It never slides: its state only decides whether it follows the dialog and keeps counting.
class AmuletsButton : public PanelButton, public Updatable {
 public:
  using PanelButton::PanelButton;

  void Init() override;
  void Show() override;
  void Update() override;

 private:
  void StartFollowing();
  void StopFollowing();
  void Refresh();
  void ShowAmulet(const std::string& amulet, Seconds left);
  void ClearAmulet();
  void SetIcon(std::string_view resource);
  void Tap();

  ButtonState amulets_state_ = ButtonState::kHide;
  std::vector<std::string> amulets_;
  bool shows_amulet_ = false;
  EventToken dialog_token_;
};

}  // namespace curio::hud
