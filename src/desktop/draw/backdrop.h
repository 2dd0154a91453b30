// The backdrop that a window keeps from frame to frame: all that lies under the few patches at the top that change.
#pragma once

#include <vector>

#include "desktop/draw/frame.h"

namespace curio::desktop {

// All that lies under the few patches at the top of a frame that changed since the frame before, as under a lesson's
// pointer that bobs over a window and the dimmed map, kept from frame to frame while none of it changes: there only
// the patches over it are drawn again. A window whose frames are drawn on the processor keeps one for them.
class Backdrop {
 public:
  // The frames that it served since it was last drawn.
  int uses() const { return uses_; }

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

}  // namespace curio::desktop
