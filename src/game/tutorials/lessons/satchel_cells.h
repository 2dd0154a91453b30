#pragma once

#include "base/geometry.h"
#include "engine/scene/object.h"
#include "game/tutorials/engine/tutorial.h"

// Where the satchel's lessons stand the arrows that point at its curios.
namespace curio::tutorials {

// An arrow beside a thing of the satchel, in the thing's own units.
struct Beside {
  Vec2 offset;
  double ang;
};

// The arrow that points at a curio's cell stands level with it, on the side away from the row's nearer end. Where a
// curio stands on that side, which players took the arrow to point at, it stands on the other side, or else below or
// above the cell. At the end of its bob its point comes a little into the cell.
Beside BesideTheCell(const Tutorial& t, Object cell);

}  // namespace curio::tutorials
