#pragma once

#include "game/ui/access.h"

namespace curio::hud {

// Keeps everything else off the screen from the pet's feeding until its chest has been opened. It ends in two stages.
class FeedingLock : public UiComponent {
 public:
  using UiComponent::UiComponent;

  void Take() const;
  // Presses reach the screen again, and the monthly-task notices may come.
  void ReleaseScreen() const;
  // The controls take input again, and queued windows come out.
  void ReleaseControls() const;

 private:
  void HoldControls(bool held) const;
};

}  // namespace curio::hud
