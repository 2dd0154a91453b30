#pragma once

#include "game/hud/hud_button.h"

namespace curio::hud {

// "int_button_player": opens the player card from the left edge. The game level does not add it, since the top panel
// has the player's portrait for that.
class PlayerButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;
};

}  // namespace curio::hud
