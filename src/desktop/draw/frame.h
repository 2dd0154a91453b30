#pragma once

#include <array>
#include <memory>
#include <vector>

#include "desktop/draw/bitmap.h"

namespace curio::desktop {

// A point of the window and the point of a bitmap that is shown there, both in pixels.
struct Corner {
  double x = 0;
  double y = 0;
  double u = 0;
  double v = 0;
  bool operator==(const Corner&) const = default;
};

// A piece of a bitmap laid over a parallelogram, its corners in order round it, or over a triangle, whose last corner
// is given twice. It covers the pixels whose centres it holds, so neighbours meet with neither gap nor overlap.
struct Patch {
  std::shared_ptr<const Bitmap> bitmap;
  std::array<Corner, 4> corners;
  PixelBox clip;
  Pixel tint = kWhite;
  bool additive = false;
  bool operator==(const Patch&) const = default;
};

// All that a window shows, back to front over black. The processor and the graphics card draw the same frames.
struct Frame {
  PixelSize size;
  std::vector<Patch> patches;
  bool operator==(const Frame&) const = default;
};

// Notes the bitmaps of a frame as shown, once they are drawn: none of them may change after (see `ShownMark`).
inline void NoteShown(const Frame& frame) {
#ifndef NDEBUG
  for (const Patch& patch : frame.patches) {
    if (patch.bitmap) patch.bitmap->NoteShown();
  }
#else
  static_cast<void>(frame);
#endif
}

}  // namespace curio::desktop
