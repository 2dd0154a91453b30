#pragma once

#include <algorithm>
#include <cmath>

#include "base/geometry.h"
#include "desktop/draw/bitmap.h"
#include "engine/scene/transform.h"

namespace curio::desktop {

// Where the game's screen stands in a window: as large as fits, in the middle, with black bars beside it.
class Viewport {
 public:
  Viewport(Size screen, PixelSize window) {
    const double scale = std::min(window.width / screen.w, window.height / screen.h);
    const PixelSize size{WholePixels(screen.w * scale), WholePixels(screen.h * scale)};
    const int left = (window.width - size.width) / 2;
    const int top = (window.height - size.height) / 2;
    box_ = {left, top, left + size.width, top + size.height};
    to_window_ = {.a = size.width / screen.w, .d = size.height / screen.h, .tx = 1.0 * left, .ty = 1.0 * top};
  }

  const PixelBox& box() const { return box_; }
  const Transform& to_window() const { return to_window_; }
  Vec2 ToScreen(Vec2 pixel) const {
    return {(pixel.x - box_.left) / to_window_.a, (pixel.y - box_.top) / to_window_.d};
  }

  // The pixels that a rectangle of the screen covers.
  PixelBox Cover(const Rect& rect) const {
    const Rect area = to_window_.Bounds(rect);
    const auto x = [&](double at) {
      return static_cast<int>(std::clamp<double>(std::round(at), box_.left, box_.right));
    };
    const auto y = [&](double at) {
      return static_cast<int>(std::clamp<double>(std::round(at), box_.top, box_.bottom));
    };
    return {x(area.x), y(area.y), x(area.Right()), y(area.Bottom())};
  }

 private:
  PixelBox box_;
  Transform to_window_;
};

}  // namespace curio::desktop
