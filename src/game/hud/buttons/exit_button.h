#pragma once

#include <string>

#include "game/hud/hud_button.h"

namespace curio::hud {

// "int_button_exit": closes the full screen, minigame or dialog that it was shown for.
class ExitButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;

 private:
  // The button grows with the root; its place and its ornaments are to stay as they are.
  void CompensateIphoneScale() const;
  // The first room holds until the next hide.
  void Show(const std::string& room);
  void Hide();
  void Tap();

  std::string room_;  // the name of a ScreenModule
};

}  // namespace curio::hud
