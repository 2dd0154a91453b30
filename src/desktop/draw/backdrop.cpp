// The backdrop: drawing it where a few patches at the top of a frame bob or pulse over a still screen, telling by its
// own comparison of the shapes under it whether it still holds, and drawing a box over it.
#include "desktop/draw/backdrop_use.h"

#include <algorithm>
#include <utility>

#include "desktop/draw/boxes.h"
#include "desktop/draw/coverage.h"

namespace curio::desktop {
namespace {

// The patches at the top of a frame that are looked at for a change, matched from the top down with the frame before:
// a picture that changes may lie under a few that do not, as a lesson's arrow under the buttons of a panel.
constexpr std::size_t kMostOnTop = 8;
// A backdrop reaches this far round the patches over it, so that one which bobs or pulses stays over it.
constexpr int kBackdropMargin = 24;
// A backdrop is drawn for no more than this share of the window.
constexpr int kWindowsPerBackdrop = 16;
// After a backdrop that served no frame, another is drawn no sooner than two frames later, and after each such in a
// row twice as many, but no later than 64.
constexpr int kLongestMisses = 6;

}  // namespace

BackdropUse BackdropUse::For(Backdrop& backdrop, const Frame& frame, const Frame& shown,
                             std::span<const Shape> shapes) {
  std::size_t lowest = 0;
  const PixelBox over = Changed(frame, shown, lowest);
  const PixelBox last = std::exchange(backdrop.over_, over);
  if (over.empty()) return {};
  const auto under = std::ranges::partition_point(
      shapes, [&](const Shape& shape) { return shape.patch < frame.patches.data() + lowest; });
  const std::span<const Shape> below(shapes.begin(), under);
  const PixelView floor{backdrop.pixels_.Row(0), frame.size.width, frame.size};
  if (Holds(backdrop.box_, over) && backdrop.pixels_.size() == frame.size && Same(below, backdrop)) {
    ++backdrop.uses_;
    backdrop.misses_ = 0;
    return {below.size(), backdrop.box_, floor};
  }
  const PixelBox box = Grown(Union(over, last), kBackdropMargin).Within({0, 0, frame.size.width, frame.size.height});
  const bool stays = !last.empty() && Holds(Grown(last, kBackdropMargin), over);
  if (!stays || box.size().width * box.size().height * kWindowsPerBackdrop > frame.size.width * frame.size.height) {
    return {};
  }
  if (backdrop.wait_ > 0) {
    --backdrop.wait_;
    return {};
  }
  // One that served no frame before it no longer held is not drawn again at once.
  if (!backdrop.box_.empty() && backdrop.uses_ == 0) {
    backdrop.misses_ = std::min(backdrop.misses_ + 1, kLongestMisses);
    backdrop.wait_ = 1 << backdrop.misses_;
    backdrop.box_ = {};
    return {};
  }
  if (backdrop.pixels_.size() != frame.size) backdrop.pixels_ = Bitmap(frame.size);
  Scratch scratch;
  scratch.buffer.resize(frame.size.width);
  const PixelView pixels{backdrop.pixels_.Row(0), frame.size.width, frame.size};
  DrawBox(below, box, pixels, scratch);
  backdrop.box_ = box;
  backdrop.uses_ = 0;
  backdrop.under_.clear();
  for (const Shape& shape : below) {
    if (Overlap(shape.box, box)) backdrop.under_.push_back(*shape.patch);
  }
  return {below.size(), box, pixels};
}

PixelBox BackdropUse::Changed(const Frame& frame, const Frame& shown, std::size_t& lowest) {
  const std::size_t count = frame.patches.size();
  const std::size_t before = shown.patches.size();
  lowest = count;
  for (std::size_t i = 0; i < std::min({count, before, kMostOnTop}); ++i) {
    if (frame.patches[count - 1 - i] != shown.patches[before - 1 - i]) {
      lowest = count - 1 - i;
    } else if (lowest != count) {
      break;
    }
  }
  PixelBox changed;
  for (std::size_t i = lowest; i < count; ++i) {
    const Patch& now = frame.patches[i];
    const Patch& then = shown.patches[before - (count - i)];
    if (now == then) continue;
    changed = Union(changed, Union(BoxOf(now, frame.size), BoxOf(then, frame.size)));
  }
  return changed;
}

PixelBox BackdropUse::Reach(const Backdrop& backdrop, const Frame& frame, const Frame& shown) {
  PixelBox reach = backdrop.box_;
  const auto add = [&](const PixelBox& box) {
    if (!box.empty()) reach = Union(reach, Grown(box, kBackdropMargin));
  };
  add(backdrop.over_);
  std::size_t lowest = 0;
  add(Changed(frame, shown, lowest));
  return reach;
}

bool BackdropUse::Same(std::span<const Shape> below, const Backdrop& backdrop) {
  std::size_t next = 0;
  for (const Shape& shape : below) {
    if (!Overlap(shape.box, backdrop.box_)) continue;
    if (next == backdrop.under_.size() || *shape.patch != backdrop.under_[next]) return false;
    ++next;
  }
  return next == backdrop.under_.size();
}

void DrawOver(std::span<const Shape> shapes, const BackdropUse& use, const PixelBox& box, const PixelView& target,
              Scratch& scratch) {
  const PixelBox inside = box.Within(use.box);
  if (inside.empty()) {
    DrawBox(shapes, box, target, scratch);
    return;
  }
  DrawBox(shapes.subspan(use.first), inside, target, scratch, &use.floor);
  // Above it, under it, and beside it.
  for (const PixelBox& rest :
       {PixelBox{box.left, box.top, box.right, inside.top}, PixelBox{box.left, inside.bottom, box.right, box.bottom},
        PixelBox{box.left, inside.top, inside.left, inside.bottom},
        PixelBox{inside.right, inside.top, box.right, inside.bottom}}) {
    if (!rest.empty()) DrawBox(shapes, rest, target, scratch);
  }
}

}  // namespace curio::desktop
