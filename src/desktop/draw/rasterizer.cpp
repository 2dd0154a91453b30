// The entry points of the processor's drawing: where to draw, found by the change finder and cut into bands of rows,
// the shapes that reach them set up, the backdrop looked at, and the bands shared out among threads.
#include "desktop/draw/rasterizer.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "desktop/draw/backdrop_use.h"
#include "desktop/draw/boxes.h"
#include "desktop/draw/frame_changes.h"
#include "desktop/draw/rows.h"
#include "desktop/draw/shapes.h"

namespace curio::desktop {
namespace {

// Threads take the frame in bands of rows, each low enough to stay in the cache while all its layers are drawn.
constexpr int kBandHeight = 32;
// Each thread that helps takes a share of at least this much: waking one, warming its caches and sharing the memory
// with it cost processor time that a still screen's few changes do not repay, and that comes to some 3 to 5% of a
// whole frame at 1920 by 1080 for each helper, more on a busy machine: a whole frame at 1024 by 768 is drawn on the
// thread at hand alone.
constexpr int kPixelsPerThread = 1'000'000;

// Threads that help the one at hand with a whole redraw, kept waiting from one to the next: starting a thread and
// ending it cost about as much processor time as drawing 50,000 pixels, waking one that waits a small part of that.
class Helpers {
 public:
  // What each thread is given: its seat, and the number of seats at this redraw. The thread at hand has the first
  // seat, and each helper always the same one after it.
  using Work = std::function<void(int seat, int seats)>;

  // Runs `work` on the thread at hand and on up to `wanted` helpers, started where there are not yet as many, and
  // returns once all of them are done with it. Where no more threads are to be had, or another redraw has the helpers,
  // those at hand do it; in a copy of the process, which has none of its threads, the thread at hand does.
  void Run(int wanted, const Work& work) {
    if (wanted <= 0 || getpid() != process_ || taken_.test_and_set()) {
      work(0, 1);
      return;
    }
    try {
      while (static_cast<int>(helpers_.size()) < wanted) {
        auto helper = std::make_unique<Helper>();
        helper->thread =
            std::thread([this, at = helper.get(), seat = static_cast<int>(helpers_.size()) + 1] { Serve(*at, seat); });
        helpers_.push_back(std::move(helper));
      }
    } catch (const std::system_error&) {
    }
    const int asked = std::min(wanted, static_cast<int>(helpers_.size()));
    work_ = &work;
    seats_ = asked + 1;
    busy_ = asked;
    for (int i = 0; i < asked; ++i) {
      helpers_[i]->asked = 1;
      helpers_[i]->asked.notify_one();
    }
    try {
      work(0, seats_);
    } catch (...) {
      Finish(asked);
      throw;
    }
    Finish(asked);
  }

 private:
  struct Helper {
    std::atomic<std::uint32_t> asked = 0;
    std::thread thread;
  };

  // Waits for the helpers that took the work; those not yet woken are no longer asked.
  void Finish(int asked) {
    for (int i = 0; i < asked; ++i) {
      if (helpers_[i]->asked.exchange(0) != 0) --busy_;
    }
    for (int busy = busy_; busy != 0; busy = busy_) busy_.wait(busy);
    work_ = nullptr;
    taken_.clear();
  }

  void Serve(Helper& helper, int seat) {
    for (;;) {
      helper.asked.wait(0);
      if (helper.asked.exchange(0) == 0) continue;
      (*work_)(seat, seats_);
      if (--busy_ == 0) busy_.notify_one();
    }
  }

  const pid_t process_ = getpid();
  std::atomic_flag taken_;
  std::vector<std::unique_ptr<Helper>> helpers_;
  const Work* work_ = nullptr;
  int seats_ = 1;
  // How many of the helpers asked are not yet done.
  std::atomic<int> busy_ = 0;
};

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

  std::vector<std::atomic<bool>> taken(boxes.size());
  const auto draw_boxes = [&](int seat, int seats) {
    Scratch scratch;
    scratch.buffer.resize(target.size.width);
    const auto draw = [&](std::size_t i) {
      if (!taken[i].load(std::memory_order_relaxed) && !taken[i].exchange(true)) {
        DrawOver(shapes, over, boxes[i], target, scratch);
      }
    };
    // Each thread draws its own share of the boxes first, the same rows of the window from one redraw to the next, so
    // that they and the pictures drawn into them stay in its caches; then it takes those that the others have not.
    const std::size_t count = boxes.size();
    const std::size_t first = count * static_cast<std::size_t>(seat) / static_cast<std::size_t>(seats);
    for (std::size_t i = first; i < count; ++i) draw(i);
    for (std::size_t i = 0; i < first; ++i) draw(i);
  };
  double pixels = 0;
  for (const PixelBox& box : boxes) pixels += 1.0 * box.size().width * box.size().height;
  // A whole redraw, as after a room switch or a resize, is shared out among the cores.
  // Asked once, as the answer comes from a file.
  static const int spare_cores = static_cast<int>(std::thread::hardware_concurrency()) - 1;
  const int wanted =
      std::min({spare_cores, static_cast<int>(pixels / kPixelsPerThread), static_cast<int>(boxes.size()) - 1});
  // Kept to the end of the program, which they do not hold back: they wait on nothing but the next redraw.
  static Helpers& helpers = *new Helpers;
  helpers.Run(wanted, draw_boxes);
  return boxes;
}

}  // namespace curio::desktop
