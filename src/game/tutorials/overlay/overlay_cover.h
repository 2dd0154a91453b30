#pragma once

#include <string>

#include "game/ports/tutorials.h"
#include "game/ui/access.h"

namespace curio::tutorials {

// Tells whether the raven's words, a window, or a room other than the one on show, now hide what an overlay points at.
// An overlay must not hold the player's presses on something out of reach, nor keep the back key from the window over
// it.
class OverlayCover : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // What was on show when an overlay came up.
  struct Place {
    std::string window;  // the top one, empty when none was open
    std::string room;
  };
  Place PlaceNow() const;

  // An overlay that points at objects is covered when any of them is. One that points at none belongs to what was on
  // top at its show, and is covered by a window opened over that.
  bool IsCovered(const TutorialOverlay& overlay, const Place& shown) const;

 private:
  bool IsCovered(Object target, const Place& shown) const;
};

}  // namespace curio::tutorials
