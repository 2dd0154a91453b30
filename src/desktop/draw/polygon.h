#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "desktop/draw/frame.h"

namespace curio::desktop {

// A few corners, with room for a triangle cut twice: each corner keeps at most itself and a cut of its edge.
struct Polygon {
  std::array<Corner, 12> corners;
  std::size_t size = 0;
  void Add(const Corner& corner) { corners[size++] = corner; }
};

// The part of a polygon where `side` * (v - `limit`) is not negative.
template <std::size_t kCorners>
inline Polygon CutAtV(const std::array<Corner, kCorners>& polygon, std::size_t size, double limit, double side) {
  Polygon kept;
  for (std::size_t i = 0; i < size; ++i) {
    const Corner& a = polygon[i];
    const Corner& b = polygon[(i + 1) % size];
    if (side * (a.v - limit) >= 0) kept.Add(a);
    if ((a.v - limit) * (b.v - limit) >= 0) continue;
    // An edge is cut from its lower end, so that the two triangles which share it get the very same point.
    const auto& [from, to] = std::minmax(a, b, [](const Corner& p, const Corner& q) { return p.v < q.v; });
    const double share = (limit - from.v) / (to.v - from.v);
    kept.Add({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share), std::lerp(from.u, to.u, share), limit});
  }
  return kept;
}

}  // namespace curio::desktop
