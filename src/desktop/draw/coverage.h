// Which pixels a patch covers, as the rasterizer draws it and the change finder counts it: the first pixel at or after
// a place, a patch's pixels in one row, and the box that holds all that it may cover.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/draw/frame.h"

namespace curio::desktop {

// The first pixel whose centre lies at or after `place`, kept between `low` and `high`.
inline int FirstPixel(double place, int low, int high) {
  return static_cast<int>(std::clamp<double>(std::ceil(place - 0.5), low, high));
}

// The pixels of row `y` whose centres `patch` holds, kept between `low` and `high`: the first, and the one after the
// last. Neighbouring patches that share an edge cover each pixel of it once.
std::pair<int, int> RowCover(const Patch& patch, int y, int low, int high);

// The pixels that a patch may cover, within its clip and the window.
PixelBox BoxOf(const Patch& patch, PixelSize window);

}  // namespace curio::desktop
