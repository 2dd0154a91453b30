#pragma once

#include <vector>

#include "base/geometry.h"
#include "engine/scene/object.h"

namespace curio::test {

// Where a sprite's own picture can be seen on the screen, read from the picture's pixels as the game draws them: a
// point for every few pixels of the picture that is at least half opaque, and that `cover`, a sprite drawn over it,
// does not hide there.
struct SeenPixels {
  std::vector<Vec2> points;
  // Of all its opaque points, seen or hidden.
  int opaque = 0;

  // The middle of what is seen; the sprite's position when nothing is.
  Vec2 Centre() const;
  // How far the seen points lie from `point`, as the distance within which half of them lie.
  double MedianDistance(Vec2 point) const;
};

SeenPixels SeenPixelsOf(const Object& sprite, const Object& cover = {});

// How opaque the sprite's picture is at a point of the screen, from 0 to 1, as drawn; 0 outside it.
double OpacityAt(const Object& sprite, Vec2 screen);

}  // namespace curio::test
