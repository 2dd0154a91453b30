#pragma once

#include <vector>

#include "base/geometry.h"

namespace curio::tutorials {

// Where a tip's box stands, as a shift of the box from where its lesson puts it: none when the box stands there whole
// on the screen and clear of everything that it must leave in sight; otherwise the least shift that brings it whole
// onto the screen and clear of all of them; and where no shift clears them all, the one that covers least of them.
Vec2 TipShift(const Rect& box, Size screen, const std::vector<Rect>& in_sight);

}  // namespace curio::tutorials
