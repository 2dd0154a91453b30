#pragma once

#include "game/logic/access.h"

namespace curio {

// Has the raven introduce the amulets, once their quest has started and they are open to the player.
class AmuletsGuide : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();
  // The feature has been switched on: goes on if it was waiting for that.
  void Resume();

 private:
  void SeeGuideAmuletsStarted();
  void ShowGuide();

  bool try_to_see_guide_amulets_ = false;
};

}  // namespace curio
