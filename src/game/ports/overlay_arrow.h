#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"

namespace curio {

// A bobbing arrow of the tutorial overlay or of the guide.
struct OverlayArrow {
  Vec2 pos;                  // relative to the target, or on the screen without one
  double ang = 0;            // 0 points down, pi / 2 to the right
  std::string target;        // the object that the arrow is attached to and follows
  bool level_space = false;  // the target stands in a room, whose stretch the arrow must undo
  std::optional<Vec2> scale;
  // Why it stands off where its lesson would have it, where it does: what it would miss there.
  std::string moved;
};

}  // namespace curio
