// Shapes: a patch with all worked out that holds for each of its rows, as the rasterizer draws it and the change finder
// asks where it hides what lies under it: its box, its places in its bitmap, and where it comes out opaque.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "desktop/draw/coverage.h"
#include "desktop/draw/frame.h"

namespace curio::desktop {

inline constexpr double kTolerance = 1e-6;
// Places in a bitmap are stepped through in fixed point.
inline constexpr int kFractionBits = 16;
inline constexpr double kFixedOne = 1 << kFractionBits;

// A quantity that changes evenly across the window.
struct Slope {
  double at_origin;
  double per_x;
  double per_y;
  double At(double x, double y) const { return at_origin + per_x * x + per_y * y; }
};

// A patch with all worked out that holds for each of its rows.
struct Shape {
  const Patch* patch;
  PixelBox box;
  Slope u;
  Slope v;
  // The steps through the bitmap from one pixel of a row to the next, in fixed point.
  std::int64_t u_step;
  std::int64_t v_step;
  bool pixel_for_pixel;
  // For each opaque part of the bitmap, the pixels of the window where the shape, wherever it covers them, comes out
  // opaque: all that it reads there lies within that part. Some may be empty.
  std::array<PixelBox, kMostOpaqueParts> opaque{};
  std::size_t opaque_count = 0;
};

// The patch as a shape within a window of that size, or none where it covers no pixel of it: where it has next to no
// area, lies beside the window or its clip, or its bitmap is empty.
std::optional<Shape> Prepare(const Patch& patch, PixelSize size);

// Whether the patch may hide what is under it: laid as it is or tinted with a colour, but not faded, and not added.
bool MayHide(const Patch& patch);

// The pixels of row `y` that the shape covers: the first, and the one after the last.
inline std::pair<int, int> Span(const Shape& shape, int y) {
  return RowCover(*shape.patch, y, shape.box.left, shape.box.right);
}

// Whether the patch covers the same pixels in each of its rows: those of its box.
inline bool IsUprightRectangle(const Patch& patch) {
  const auto& [a, b, c, d] = patch.corners;
  return (a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x) ||
         (a.x == b.x && c.x == d.x && a.y == d.y && b.y == c.y);
}

// Whether the patch is a triangle, its last corner given twice.
inline bool IsTriangle(const Patch& patch) { return patch.corners[2] == patch.corners[3]; }

}  // namespace curio::desktop
