// The outlines of a picture's shapes, laid in straight lines in pixels, as the picture's own drawing fills them.
#pragma once

#include <vector>

#include "base/geometry.h"

namespace curio::desktop::vector {

// One part of an outline, from where it begins to where it ends: closed if it ends where it began, with a join there
// rather than two ends. Its points are in pixels, from the picture's top left corner.
struct Line {
  std::vector<Vec2> points;
  bool closed = false;
  // Where it is kept, the length of the outline from each point to the next, along the curve that the segment stands
  // for, and for a closed line from its last point to its first; empty where each is as long as its chord.
  std::vector<double> along;
};
using Lines = std::vector<Line>;

// Areas to fill, each a ring whose last point joins its first. A point is inside where the rings wind round it, by the
// fill's rule.
using Ring = std::vector<Vec2>;
using Rings = std::vector<Ring>;

// The rows of pixels that a drawing lays, from `top` to `bottom`, of a picture `width` pixels wide: what lies wholly
// above or below them, or wholly to the left or the right of the picture, is not seen.
struct Band {
  double top = 0;
  double bottom = 0;
  double width = 0;
};

// How far a flattened curve strays from the true one at most, in pixels.
constexpr double kFlatness = 0.1;

}  // namespace curio::desktop::vector
