#pragma once

#include "game/logic/access.h"

namespace curio {

// logic().find_effect(): the pulsing marker that points the player at an object. While it shows the window queue is
// frozen, and a press anywhere hides it.
class FindEffect : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Does nothing unless the marker is showing.
  void FindEffectHideImmediately();
};

}  // namespace curio
