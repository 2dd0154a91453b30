#pragma once

#include <utility>
#include <vector>

#include "desktop/draw/frame.h"

namespace curio::desktop {

// Draws a frame on the processor, giving `target` the frame's size, and answers the boxes that it drew, which do not
// overlap. Given `shown`, the frame that `target` holds, it draws only where the two may differ: nothing if they are
// alike. It draws the frame whole where `target` is of another size. SDL's own software renderer is no use for this: it
// places pictures on whole pixels only, does not filter triangles and cannot blend multiplied colours.
std::vector<PixelBox> Rasterize(const Frame& frame, Bitmap& target, const Frame* shown = nullptr);

// Pixels laid out as a bitmap's but held elsewhere, as a window's are: `pitch` pixels from one row to the next.
struct PixelView {
  Pixel* pixels = nullptr;
  int pitch = 0;
  PixelSize size;
  Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

// The pixels of row `y` whose centres `patch` holds, kept between `low` and `high`: the first, and the one after the
// last. Neighbouring patches that share an edge cover each pixel of it once.
std::pair<int, int> RowCover(const Patch& patch, int y, int low, int high);

// The same into pixels of the frame's size. Without `shown` it draws the frame whole.
std::vector<PixelBox> Rasterize(const Frame& frame, const PixelView& target, const Frame* shown = nullptr);

}  // namespace curio::desktop
