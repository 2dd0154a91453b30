// Drawing a frame on the processor: the whole of it, or only where it differs from the frame that the target shows.
#pragma once

#include <vector>

#include "desktop/draw/backdrop.h"
#include "desktop/draw/coverage.h"
#include "desktop/draw/frame.h"
#include "desktop/draw/pixel_view.h"

namespace curio::desktop {

// Draws a frame on the processor, giving `target` the frame's size, and answers the boxes that it drew, which do not
// overlap. Given `shown`, the frame that `target` holds, it draws only where the two may differ: nothing if they are
// alike. It draws the frame whole where `target` is of another size. SDL's own software renderer is no use for this: it
// places pictures on whole pixels only, does not filter triangles and cannot blend multiplied colours. Given a
// `backdrop`, which it keeps for the next frame, it draws from it where it holds.
std::vector<PixelBox> Rasterize(const Frame& frame, Bitmap& target, const Frame* shown = nullptr,
                                Backdrop* backdrop = nullptr);

// The same into pixels of the frame's size. Without `shown` it draws the frame whole.
std::vector<PixelBox> Rasterize(const Frame& frame, const PixelView& target, const Frame* shown = nullptr,
                                Backdrop* backdrop = nullptr);

}  // namespace curio::desktop
