#pragma once

#include "game/hud/hud_button.h"

// Buttons that the game level does not add. They stand at fixed places on the game field, whatever the screen.
namespace curio::hud {

// "int_button_home": the way back from a friend's map. Nobody can visit one, so its tap leads nowhere.
class HomeButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;
};

// "int_button_diary": grows in place. There is no diary for its tap to open.
class DiaryButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;
  void Show() { SlideIn(); }
  void Hide() { SlideOut(); }
};

// "int_button_settings": the top panel has its own.
class SettingsButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;
};

}  // namespace curio::hud
