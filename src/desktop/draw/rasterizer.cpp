// The entry points of the processor's drawing: where to draw, found by the change finder and cut into bands of rows,
// the shapes that reach them set up, the backdrop looked at, and the bands shared out among threads.
#include "desktop/draw/rasterizer.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "desktop/draw/backdrop_use.h"
#include "desktop/draw/boxes.h"
#include "desktop/draw/frame_changes.h"
#include "desktop/draw/rows.h"
#include "desktop/draw/shapes.h"

namespace curio::desktop {
namespace {

// Threads take the frame in bands of rows, each low enough to stay in the cache while all its layers are drawn.
constexpr int kBandHeight = 32;
// Each thread that is started takes a share of at least this much: starting one costs about as much processor time
// as drawing 50,000 pixels, which a still screen's few changes do not repay.
constexpr int kPixelsPerThread = 500'000;

// The window's bands, each cut down to the stretches of it that hold a changed box, all rows of the band that any of
// them reaches. They do not overlap, and they hold all of the changed boxes.
std::vector<PixelBox> Cover(std::vector<PixelBox> changed, PixelSize size) {
  const PixelBox window{0, 0, size.width, size.height};
  std::erase_if(changed, [&](PixelBox& box) { return (box = box.Within(window)).empty(); });
  std::ranges::sort(changed, {}, &PixelBox::left);
  std::vector<PixelBox> cover;
  for (int top = 0; top < size.height; top += kBandHeight) {
    const PixelBox band{0, top, size.width, std::min(top + kBandHeight, size.height)};
    const std::size_t first = cover.size();
    for (const PixelBox& box : changed) {
      if (!Overlap(box, band)) continue;
      const PixelBox part = box.Within(band);
      if (cover.size() > first && part.left <= cover.back().right) {
        PixelBox& last = cover.back();
        last = {last.left, std::min(last.top, part.top), std::max(last.right, part.right),
                std::max(last.bottom, part.bottom)};
      } else {
        cover.push_back(part);
      }
    }
  }
  return cover;
}

}  // namespace

std::vector<PixelBox> Rasterize(const Frame& frame, Bitmap& target, const Frame* shown, Backdrop* backdrop) {
  if (target.size() != frame.size) {
    target = Bitmap(frame.size);
    shown = nullptr;
  }
  return Rasterize(frame, PixelView{target.Row(0), target.width(), target.size()}, shown, backdrop);
}

std::vector<PixelBox> Rasterize(const Frame& frame, const PixelView& target, const Frame* shown, Backdrop* backdrop) {
  const bool whole = shown == nullptr;
  const std::vector<PixelBox> boxes =
      Cover(whole ? std::vector<PixelBox>{{0, 0, frame.size.width, frame.size.height}} : ChangedBoxes(*shown, frame),
            frame.size);
  if (boxes.empty()) return boxes;
  // Only the shapes that may lie in one of the boxes, or where the backdrop is looked at, are prepared.
  std::vector<PixelBox> reached = boxes;
  if (!whole && backdrop != nullptr) reached.push_back(BackdropUse::Reach(*backdrop, frame, *shown));
  const Sieve sieve(reached, frame.size);
  std::vector<Shape> shapes;
  for (const Patch& patch : frame.patches) {
    if (!sieve.MayMeet(BoxOf(patch, frame.size))) continue;
    if (const auto shape = Prepare(patch, frame.size)) shapes.push_back(*shape);
  }
  const BackdropUse over =
      whole || backdrop == nullptr ? BackdropUse{} : BackdropUse::For(*backdrop, frame, *shown, shapes);

  std::atomic<std::size_t> next = 0;
  const auto draw_boxes = [&] {
    Scratch scratch;
    scratch.buffer.resize(target.size.width);
    for (std::size_t i = next++; i < boxes.size(); i = next++) DrawOver(shapes, over, boxes[i], target, scratch);
  };
  double pixels = 0;
  for (const PixelBox& box : boxes) pixels += 1.0 * box.size().width * box.size().height;
  // A whole redraw, as after a room switch or a resize, is shared out among the cores.
  // Asked once, as the answer comes from a file.
  static const int spare_cores = static_cast<int>(std::thread::hardware_concurrency()) - 1;
  const int wanted =
      std::min({spare_cores, static_cast<int>(pixels / kPixelsPerThread), static_cast<int>(boxes.size()) - 1});
  // Where no more threads are to be had, those at hand draw the boxes.
  std::vector<std::jthread> threads;
  try {
    for (int i = 0; i < wanted; ++i) threads.emplace_back(draw_boxes);
  } catch (const std::system_error&) {
  }
  draw_boxes();
  return boxes;
}

}  // namespace curio::desktop
