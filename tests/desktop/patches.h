// Patches that lay a whole bitmap, for the tests of the drawing floor.
#pragma once

#include <cmath>
#include <memory>

#include "desktop/draw/frame.h"

namespace curio::desktop {

// The whole bitmap over the rectangle from (x, y), turned by `turn` radians about its corner.
inline Patch WholeAt(const std::shared_ptr<const Bitmap>& bitmap, double x, double y, double w, double h,
                     const PixelBox& clip, Pixel tint = kWhite, double turn = 0) {
  const double c = std::cos(turn);
  const double s = std::sin(turn);
  const auto corner = [&](double across, double down, double u, double v) {
    return Corner{x + across * c - down * s, y + across * s + down * c, u, v};
  };
  const double bw = bitmap->width();
  const double bh = bitmap->height();
  return {bitmap, {corner(0, 0, 0, 0), corner(w, 0, bw, 0), corner(w, h, bw, bh), corner(0, h, 0, bh)}, clip, tint};
}

}  // namespace curio::desktop
