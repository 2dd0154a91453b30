// How a frame is drawn over the backdrop that its window keeps: when the backdrop serves, when it is drawn anew, and
// the boxes drawn partly from its pixels.
#pragma once

#include <cstddef>
#include <span>

#include "desktop/draw/backdrop.h"
#include "desktop/draw/pixel_view.h"
#include "desktop/draw/rows.h"
#include "desktop/draw/shapes.h"

namespace curio::desktop {

// What a frame draws over its backdrop: within `box`, the shapes from `first` up, over `floor`.
struct BackdropUse {
  std::size_t first = 0;
  PixelBox box;
  PixelView floor;

  // Where only the few patches at the top of `frame` changed since `shown`, and stay about where they were, as a
  // picture that bobs or pulses does, not as one that flies across: the backdrop under them, as it is or drawn anew.
  static BackdropUse For(Backdrop& backdrop, const Frame& frame, const Frame& shown, std::span<const Shape> shapes);

  // The pixels where `For` looks at shapes: the backdrop's box, and round where the patches at the top that changed
  // lie and lay the frame before.
  static PixelBox Reach(const Backdrop& backdrop, const Frame& frame, const Frame& shown);

 private:
  // The topmost of the patches at the top of `frame` that changed since `shown`, with those right under it that
  // changed too, the lowest of them as `lowest`: where they lie, now and before.
  static PixelBox Changed(const Frame& frame, const Frame& shown, std::size_t& lowest);

  // Whether the shapes that reach the backdrop's box are those that it was drawn from.
  static bool Same(std::span<const Shape> below, const Backdrop& backdrop);
};

// Draws the box, its part within the backdrop's box from there.
void DrawOver(std::span<const Shape> shapes, const BackdropUse& use, const PixelBox& box, const PixelView& target,
              Scratch& scratch);

}  // namespace curio::desktop
