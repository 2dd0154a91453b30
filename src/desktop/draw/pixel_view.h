// What the rasterizer draws into where the pixels are not a bitmap's own.
#pragma once

#include <cstddef>

#include "desktop/draw/bitmap.h"

namespace curio::desktop {

// Pixels laid out as a bitmap's but held elsewhere, as a window's are: `pitch` pixels from one row to the next.
struct PixelView {
  Pixel* pixels = nullptr;
  int pitch = 0;
  PixelSize size;
  Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

}  // namespace curio::desktop
