#pragma once

#include <string_view>

#include "game/logic/access.h"

namespace curio {

// logic().motivation_effect(): the one shared glow that draws the eye to a dialog's main button.
class MotivationEffect : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Moves the glow under that object.
  void MotivationPfxStart(std::string_view object, Vec2 position = {}, double z = 0, Vec2 scale = {1, 1});
  void MotivationPfxEnd();
};

}  // namespace curio
