// Boxes of pixels: whether two meet, the box round two, whether one holds another, one grown by a margin, and a coarse
// grid over the window that tells quickly that a box meets none of some others.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "desktop/draw/bitmap.h"

namespace curio::desktop {

// Whether the two share a pixel.
inline bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The least box that holds both, either of which may be empty.
inline PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Whether `inner` lies within `outer`.
inline bool Holds(const PixelBox& outer, const PixelBox& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The box grown by `margin` on each side.
inline PixelBox Grown(const PixelBox& box, int margin) {
  return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

// Which cells of a coarse grid over the window some boxes reach: a quick test that a box meets none of them.
class Sieve {
 public:
  Sieve(const std::vector<PixelBox>& boxes, PixelSize window)
      : window_(window),
        cell_{std::max(1, (window.width + kCells - 1) / kCells), std::max(1, (window.height + kCells - 1) / kCells)} {
    for (const PixelBox& box : boxes) {
      const PixelBox cells = CellsOf(box);
      for (int row = cells.top; row < cells.bottom; ++row) rows_[row] |= Columns(cells);
    }
  }

  // False where the box meets none of the boxes.
  bool MayMeet(const PixelBox& box) const {
    const PixelBox cells = CellsOf(box);
    for (int row = cells.top; row < cells.bottom; ++row) {
      if ((rows_[row] & Columns(cells)) != 0) return true;
    }
    return false;
  }

 private:
  static constexpr int kCells = 64;

  // The cells that the part of the box within the window reaches, none where it has none.
  PixelBox CellsOf(const PixelBox& box) const {
    const int left = std::max(box.left, 0);
    const int top = std::max(box.top, 0);
    const int right = std::min(box.right, window_.width);
    const int bottom = std::min(box.bottom, window_.height);
    if (left >= right || top >= bottom) return {};
    return {left / cell_.width, top / cell_.height, (right - 1) / cell_.width + 1, (bottom - 1) / cell_.height + 1};
  }

  static std::uint64_t Columns(const PixelBox& cells) {
    const std::uint64_t up_to_right = cells.right == kCells ? ~std::uint64_t{0} : (std::uint64_t{1} << cells.right) - 1;
    return up_to_right & ~((std::uint64_t{1} << cells.left) - 1);
  }

  PixelSize window_;
  PixelSize cell_;
  std::array<std::uint64_t, kCells> rows_{};
};

}  // namespace curio::desktop
