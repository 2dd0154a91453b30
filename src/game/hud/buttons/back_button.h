#pragma once

#include "game/hud/hud_button.h"

namespace curio::hud {

// "int_button_back": rises at the bottom centre of a map room that has a way out, and takes it.
class BackButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;

 private:
  // An iPhone X has its home bar in this place, so the button becomes a light around it.
  void BecomeLightBar();
  void FollowOrientation(const Value& params);
  void Tap();
};

}  // namespace curio::hud
