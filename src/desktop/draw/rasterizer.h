#pragma once

#include "desktop/draw/frame.h"

namespace curio::desktop {

// Draws a frame on the processor, giving `target` the frame's size. SDL's own software renderer is no use for this: it
// places pictures on whole pixels only, does not filter triangles and cannot blend multiplied colours.
void Rasterize(const Frame& frame, Bitmap& target);

}  // namespace curio::desktop
