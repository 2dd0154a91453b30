#pragma once

#include <vector>

#include "desktop/draw/frame.h"

namespace curio::desktop {

// Draws a frame on the processor, giving `target` the frame's size, and answers the boxes that it drew, which do not
// overlap. Given `shown`, the frame that `target` holds, it draws only where the two may differ: nothing if they are
// alike. It draws the frame whole where `target` is of another size. SDL's own software renderer is no use for this: it
// places pictures on whole pixels only, does not filter triangles and cannot blend multiplied colours.
std::vector<PixelBox> Rasterize(const Frame& frame, Bitmap& target, const Frame* shown = nullptr);

}  // namespace curio::desktop
