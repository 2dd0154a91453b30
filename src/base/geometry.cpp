/*
 * Measures distances between points, and normalizes and overlaps rectangles.
 */
#include "base/geometry.h"

#include <algorithm>
#include <cmath>

namespace curio {

double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// With x 10 and w -4, Right() is 6, so the result starts at 6 and is 4 wide.
Rect Rect::Normalized() const { return {std::min(x, Right()), std::min(y, Bottom()), std::abs(w), std::abs(h)}; }

Rect Rect::Intersection(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  // Clamped, as rectangles that lie apart would give a negative size.
  return {left, top, std::max(0.0, std::min(Right(), other.Right()) - left),
          std::max(0.0, std::min(Bottom(), other.Bottom()) - top)};
}

}  // namespace curio
