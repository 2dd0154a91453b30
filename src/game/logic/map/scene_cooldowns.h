#pragma once

#include <string_view>

#include "game/logic/access.h"

namespace curio {

// logic().scene_cooldowns(): the button "btn_logic_<scene>_cooldown", which counts a scene's cooldown down and sells
// its end.
class SceneCooldowns : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Does nothing unless that scene's button is on the screen.
  void HoCooldownTimerHide(std::string_view scene, bool at_once = false);
};

}  // namespace curio
