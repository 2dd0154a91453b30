// What hides a change: the parts of a frame that may hide what lies under them, each upright rectangle and each run of
// triangles that tile one, and where each comes out opaque, as the change finder asks.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "desktop/draw/frame.h"

namespace curio::desktop {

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

// Adds the boxes of the triangles from `first` up to `end`, which look alike, wherever those that share their place
// in the bitmap fill a rectangle with neither gap nor overlap; none where their clip lies beside the window.
void AddTilings(const Frame& frame, std::size_t first, std::size_t end, std::vector<PixelBox>& boxes);

}  // namespace curio::desktop
