#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "desktop/draw/frame.h"

namespace curio::desktop {

// All that lies under the few patches at the top of a frame that changed since the frame before, as under a lesson's
// pointer that bobs over a window and the dimmed map, kept from frame to frame while none of it changes: there only
// the patches over it are drawn again. A window whose frames are drawn on the processor keeps one for them.
class Backdrop {
 private:
  friend struct BackdropUse;
  // The pixels within `box_`, of a bitmap of the window's size.
  Bitmap pixels_;
  PixelBox box_;
  // The patches under it that reach its box, bottom up, as they were when it was drawn.
  std::vector<Patch> under_;
  // Where the patches over it lay in the last frame and the one before.
  PixelBox over_;
  // The frames that it served since it was drawn, how often in a row it was drawn anew for none, and the frames to
  // wait before it is drawn again.
  int uses_ = 0;
  int misses_ = 0;
  int wait_ = 0;
};

// Draws a frame on the processor, giving `target` the frame's size, and answers the boxes that it drew, which do not
// overlap. Given `shown`, the frame that `target` holds, it draws only where the two may differ: nothing if they are
// alike. It draws the frame whole where `target` is of another size. SDL's own software renderer is no use for this: it
// places pictures on whole pixels only, does not filter triangles and cannot blend multiplied colours. Given a
// `backdrop`, which it keeps for the next frame, it draws from it where it holds.
std::vector<PixelBox> Rasterize(const Frame& frame, Bitmap& target, const Frame* shown = nullptr,
                                Backdrop* backdrop = nullptr);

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

// The parts of a frame that may hide what lies under them, among the patches that `counted` marks, those that may
// meet one of `near`: each patch of an upright rectangle, and each run of triangles that look alike, as the parts of a
// picture drawn over a grid do. Where each part is opaque, drawn as `Rasterize` draws it, is worked out once it is
// asked for. A patch that may hide what is under it tells so by its bitmap's opaque parts.
class Hiders {
 public:
  struct Part {
    // The pixels that its patches cover, or more.
    PixelBox reach;
    // Its patches in the frame: the first, and the one after the last.
    std::size_t first = 0;
    std::size_t end = 0;
  };

  Hiders(const Frame& frame, const std::vector<bool>& counted, const std::vector<PixelBox>& near);
  const std::vector<Part>& parts() const { return parts_; }
  // The boxes where the part hides all under it, each within its reach: those of an upright rectangle, and those of
  // triangles that tile one. They hold until the next call.
  std::span<const PixelBox> Opaque(std::size_t part);

 private:
  const Frame& frame_;
  std::vector<Part> parts_;
  std::vector<bool> worked_out_;
  // For each part, once worked out, where its boxes stand among `boxes_`: the first, and the one after the last.
  std::vector<std::pair<std::size_t, std::size_t>> found_;
  std::vector<PixelBox> boxes_;
};

// The same into pixels of the frame's size. Without `shown` it draws the frame whole.
std::vector<PixelBox> Rasterize(const Frame& frame, const PixelView& target, const Frame* shown = nullptr,
                                Backdrop* backdrop = nullptr);

}  // namespace curio::desktop
