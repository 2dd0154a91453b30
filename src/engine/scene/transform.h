#pragma once

#include <optional>

#include "base/geometry.h"

namespace curio {

// An affine map: (x, y) goes to (a·x + c·y + tx, b·x + d·y + ty).
struct Transform {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  // Scales, then turns, then moves.
  static Transform Of(Vec2 position, Vec2 scale, double angle);

  Vec2 Apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  // The upright box around a mapped rectangle.
  Rect Bounds(Rect rect) const;
  // Nothing when a scale is 0.
  std::optional<Transform> Inverse() const;
  // Whether there is an inverse, without working it out.
  bool Invertible() const { return a * d - b * c != 0; }
  // The most that it lengthens any line: the greatest singular value of its linear part.
  double GreatestStretch() const;

  friend Transform operator*(const Transform& outer, const Transform& inner);
};

}  // namespace curio
