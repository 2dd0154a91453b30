// Our rasterizer against pixman, a general library of compositing with filtered transforms and SIMD, on the same frames
// of the carriage scene and of the story card: the processor time of each, and how far their pixels lie apart. Built
// where pixman is installed.

#include <pixman.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "desktop/draw/frame_changes.h"
#include "desktop/draw/painter.h"
#include "desktop/draw/rasterizer.h"
#include "engine/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/scenes/play/access.h"
#include "game/scenes/play/ho_play.h"
#include "limit.h"
#include "real_game.h"

namespace curio::bench {
namespace {

using desktop::Bitmap;
using desktop::Corner;
using desktop::Frame;
using desktop::Patch;
using desktop::Pixel;
using desktop::PixelBox;
using desktop::PixelSize;

constexpr Seconds kFrame = 1.0 / 60;
constexpr int kFramesPerSlice = 1;
constexpr int kStepsPerSlice = 20;
constexpr int kSlices = 30;
constexpr double kLeastArea = 1e-3;
constexpr double kTolerance = 1e-6;
// The rasterizer is kept (docs/architecture.md tells why); it must stay within this much of pixman's time. A whole
// frame at 1920 by 1080, which three threads share out, moves the most from run to run, 0.76 to 0.96 of pixman's at a
// load of 7 to 10: the limit leaves room above that for a busier machine.
constexpr double kMostOfPixman = 1.25;
// The two round their filter weights and products otherwise, so that some pixels come apart by a few steps of 255 (by
// 8 at most so far); beyond that they must agree.
constexpr int kMostDifference = 12;
constexpr double kMostShareOverTwo = 0.001;

// The processor time of all threads: the rasterizer shares a whole frame out among the cores.
double AllThreadsSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

using Image = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

Image Own(pixman_image_t* image) { return {image, pixman_image_unref}; }

Image Wrapping(const Bitmap& bitmap) {
  // Sources are only read.
  auto* pixels = reinterpret_cast<std::uint32_t*>(const_cast<Pixel*>(bitmap.Row(0)));
  return Own(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width(), bitmap.height(), pixels,
                                      bitmap.width() * static_cast<int>(sizeof(Pixel))));
}

Image Solid(Pixel pixel) {
  const auto channel = [pixel](int shift) { return static_cast<std::uint16_t>((pixel >> shift & 0xff) * 257); };
  const pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
  return Own(pixman_image_create_solid_fill(&color));
}

bool Near(double a, double b) { return std::abs(a - b) < kTolerance; }

int FirstPixel(double place, int low, int high) {
  return static_cast<int>(std::clamp<double>(std::ceil(place - 0.5), low, high));
}

// The pixels whose centres the patch's corners surround, within its clip and the window.
PixelBox ShapeBoxOf(const Patch& patch, PixelSize size) {
  const PixelBox clip = patch.clip.Within({0, 0, size.width, size.height});
  const auto& [a, b, c, d] = patch.corners;
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
  return {FirstPixel(left, clip.left, clip.right), FirstPixel(top, clip.top, clip.bottom),
          FirstPixel(right, clip.left, clip.right), FirstPixel(bottom, clip.top, clip.bottom)};
}

struct Slope {
  double at_origin;
  double per_x;
  double per_y;
};

// Lays each patch of a frame with pixman, as the rasterizer lays it: over the pixels whose centres it holds, filtered
// between the four nearest pixels of its bitmap, its edges held at the bitmap's own, tinted, laid over or added.
class PixmanRasterizer {
 public:
  // Draws the frame whole, or only within `boxes`, which do not overlap.
  void Draw(const Frame& frame, Bitmap& target, const std::vector<PixelBox>* boxes = nullptr) {
    if (target.size() != frame.size) target = Bitmap(frame.size);
    const auto [width, height] = frame.size;
    const Image canvas =
        Own(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, reinterpret_cast<std::uint32_t*>(target.Row(0)),
                                     width * static_cast<int>(sizeof(Pixel))));
    const Image black = Solid(desktop::kBlack);
    const std::vector<PixelBox> whole{{0, 0, width, height}};
    sources_.clear();
    for (const PixelBox& box : boxes != nullptr ? *boxes : whole) {
      pixman_image_composite32(PIXMAN_OP_SRC, black.get(), nullptr, canvas.get(), 0, 0, 0, 0, box.left, box.top,
                               box.right - box.left, box.bottom - box.top);
      for (const Patch& patch : frame.patches) Lay(patch, frame.size, box, canvas.get());
    }
  }

 private:
  pixman_image_t* SourceOf(const Bitmap& bitmap) {
    auto found = sources_.find(&bitmap);
    if (found == sources_.end()) found = sources_.emplace(&bitmap, Wrapping(bitmap)).first;
    return found->second.get();
  }

  void Lay(const Patch& patch, PixelSize size, const PixelBox& within, pixman_image_t* canvas) {
    const auto& [a, b, c, d] = patch.corners;
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const PixelBox all = ShapeBoxOf(patch, size);
    const PixelBox box = all.Within(within);
    if (!std::isfinite(area) || std::abs(area) < kLeastArea || box.empty() || patch.bitmap->empty()) return;
    const auto slope = [&](double at_a, double at_b, double at_c) {
      const double per_x = ((at_b - at_a) * (c.y - a.y) - (at_c - at_a) * (b.y - a.y)) / area;
      const double per_y = ((at_c - at_a) * (b.x - a.x) - (at_b - at_a) * (c.x - a.x)) / area;
      return Slope{at_a - per_x * a.x - per_y * a.y, per_x, per_y};
    };
    const Slope u = slope(a.u, b.u, c.u);
    const Slope v = slope(a.v, b.v, c.v);
    const bool unscaled = Near(u.per_x, 1) && Near(u.per_y, 0) && Near(v.per_x, 0) && Near(v.per_y, 1);
    const bool aligned = Near(u.at_origin, std::round(u.at_origin)) && Near(v.at_origin, std::round(v.at_origin));

    pixman_image_t* source = SourceOf(*patch.bitmap);
    pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
    int source_x = box.left;
    int source_y = box.top;
    if (unscaled && aligned) {
      pixman_image_set_transform(source, nullptr);
      pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
      source_x += static_cast<int>(std::round(u.at_origin));
      source_y += static_cast<int>(std::round(v.at_origin));
    } else {
      // From the centre of a pixel of the window to the place in the bitmap under it.
      const auto fixed = [](double place) { return static_cast<pixman_fixed_t>(std::lround(place * pixman_fixed_1)); };
      pixman_transform_t transform{{{fixed(u.per_x), fixed(u.per_y), fixed(u.at_origin)},
                                    {fixed(v.per_x), fixed(v.per_y), fixed(v.at_origin)},
                                    {0, 0, pixman_fixed_1}}};
      pixman_image_set_transform(source, &transform);
      pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }

    const Pixel tint = patch.tint;
    const bool grey = tint == (tint & 0xff) * 0x01010101U;
    const std::uint8_t opacity = grey ? tint & 0xff : 0xff;
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    const pixman_op_t op = patch.additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;

    // A tint of colour multiplies each channel, the alpha too, before the patch is laid: that is a pass of its own.
    Image tinted = Own(nullptr);
    if (!grey) {
      tinted = Own(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0));
      const Image tint_mask = Solid(tint);
      pixman_image_set_component_alpha(tint_mask.get(), true);
      pixman_image_composite32(PIXMAN_OP_SRC, source, tint_mask.get(), tinted.get(), source_x, source_y, 0, 0, 0, 0,
                               width, height);
      source = tinted.get();
      source_x = 0;
      source_y = 0;
    }

    Image mask = Own(nullptr);
    if (!IsUpright(patch)) {
      mask = Coverage(patch, all, box, opacity);
    } else if (opacity != 0xff) {
      mask = Solid(opacity * 0x01010101U);
    }
    pixman_image_composite32(op, source, mask.get(), canvas, source_x, source_y, 0, 0, box.left, box.top, width,
                             height);
  }

  static bool IsUpright(const Patch& patch) {
    const auto& [a, b, c, d] = patch.corners;
    return (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
           (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
  }

  // The pixels of `box`, a part of `all`, whose centres the patch holds, at `opacity`: each row's span is found over
  // `all`, as the rasterizer finds it, then cut to `box`.
  static Image Coverage(const Patch& patch, const PixelBox& all, const PixelBox& box, std::uint8_t opacity) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    Image mask = Own(pixman_image_create_bits(PIXMAN_a8, width, height, nullptr, 0));
    auto* bits = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(mask.get()));
    const int stride = pixman_image_get_stride(mask.get());
    for (int y = box.top; y < box.bottom; ++y) {
      const auto [from, to] = RowCover(patch, y, all.left, all.right);
      const int first = std::max(from, box.left);
      const int end = std::min(to, box.right);
      std::uint8_t* row = bits + static_cast<std::ptrdiff_t>(y - box.top) * stride;
      if (end > first) std::fill(row + (first - box.left), row + (end - box.left), opacity);
    }
    return mask;
  }

  std::unordered_map<const Bitmap*, Image> sources_;
};

// How far two pictures of one size lie apart.
struct Difference {
  int most = 0;           // in any channel of any pixel, of 255
  double differing = 0;   // the share of pixels that differ at all
  double beyond_two = 0;  // the share that differ by more than 2 in some channel
};

Difference Compare(const Bitmap& ours, const Bitmap& theirs) {
  Difference difference;
  double differing = 0;
  double beyond_two = 0;
  for (int y = 0; y < ours.height(); ++y) {
    for (int x = 0; x < ours.width(); ++x) {
      const Pixel a = ours.Row(y)[x];
      const Pixel b = theirs.Row(y)[x];
      if (a == b) continue;
      int most = 0;
      for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
      difference.most = std::max(difference.most, most);
      ++differing;
      if (most > 2) ++beyond_two;
    }
  }
  const double pixels = 1.0 * ours.width() * ours.height();
  difference.differing = differing / pixels;
  difference.beyond_two = beyond_two / pixels;
  return difference;
}

// Frames of the carriage scene in play, in a window of one size.
struct CarriageFrames {
  Frame still;
  // Two frames in a row while a found item flies to the task list.
  Frame before_step;
  Frame after_step;
};

constexpr PixelSize kSmall{1024, 768};
constexpr PixelSize kLarge{1920, 1080};
constexpr int kFramesToSettle = 30;
constexpr int kFramesIntoFlight = 12;
constexpr int kStillFrames = 20;

const CarriageFrames& FramesOf(PixelSize window) {
  static const std::vector<std::pair<PixelSize, CarriageFrames>> frames = [] {
    RealGame real(RealGame::Save::kStoryDone);
    real.PlayThroughLoading();
    real.EnterScene("ho_carriage");
    for (int i = 0; i < kFramesToSettle; ++i) real.Frame(kFrame);
    std::vector<std::pair<PixelSize, CarriageFrames>> made;
    std::vector<std::unique_ptr<desktop::Painter>> painters;
    for (const PixelSize size : {kSmall, kLarge}) {
      painters.push_back(std::make_unique<desktop::Painter>(real.pack().pictures(), real.fonts()));
      made.push_back({size, {painters.back()->Paint(real.list(), size), {}, {}}});
    }

    // A tap on the first item of the task list, as a player would.
    Input& input = real.game().engine().scene().input();
    const std::vector<std::string> items = scenes::HoPlayOf(real.game().context()).GetAvailableItemsList();
    const std::optional<Vec2> aim = items.empty() ? std::nullopt : real.player().PointOn(items.front());
    if (!aim) throw std::runtime_error("no item to find in the carriage");
    input.PointerMove(*aim);
    real.Frame(kFrame);
    input.PointerDown(*aim);
    real.Frame(kFrame);
    input.PointerUp(*aim);
    for (int i = 0; i < kFramesIntoFlight; ++i) real.Frame(kFrame);
    for (std::size_t i = 0; i < made.size(); ++i)
      made[i].second.before_step = painters[i]->Paint(real.list(), made[i].first);
    real.TickAndList(kFrame);
    for (std::size_t i = 0; i < made.size(); ++i)
      made[i].second.after_step = painters[i]->Paint(real.list(), made[i].first);
    return made;
  }();
  return std::ranges::find(frames, window, &std::pair<PixelSize, CarriageFrames>::first)->second;
}

void Note(benchmark::State& state, const Frame& frame, const Bitmap& ours, const Bitmap& theirs) {
  const Difference difference = Compare(ours, theirs);
  state.counters["patches"] = static_cast<double>(frame.patches.size());
  state.counters["differ_share"] = difference.differing;
  LimitCount(state, "differ_most", difference.most, kMostDifference);
  LimitCount(state, "differ_over_2", difference.beyond_two, kMostShareOverTwo);
}

// One whole frame, as after a room switch or a resize, drawn in turns by our rasterizer and by pixman.
void WholeFrameAgainstPixman(benchmark::State& state, PixelSize window) {
  const Frame& frame = FramesOf(window).still;
  Bitmap ours;
  Bitmap theirs;
  PixmanRasterizer pixman;
  auto draw_ours = [&] { desktop::Rasterize(frame, ours); };
  auto draw_theirs = [&] { pixman.Draw(frame, theirs); };
  LimitRatio(state, "of_pixman", kMostOfPixman, kFramesPerSlice, draw_ours, draw_theirs, AllThreadsSeconds);
  Note(state, frame, ours, theirs);
  // The rasterizer shares a whole frame out among the cores, so that it waits less than it works.
  const auto waited = [](auto& draw) {
    std::vector<double> slices;
    for (int i = 0; i < kSlices; ++i) {
      const auto start = std::chrono::steady_clock::now();
      draw();
      slices.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(slices) * 1e6;
  };
  state.counters["us_waited_measured"] = waited(draw_ours);
  state.counters["us_waited_baseline"] = waited(draw_theirs);
}

// The frame after one step of a flight, drawn over the one before: each draws only the boxes that changed.
void StepAgainstPixman(benchmark::State& state, PixelSize window) {
  const CarriageFrames& frames = FramesOf(window);
  Bitmap ours;
  Bitmap theirs;
  PixmanRasterizer pixman;
  desktop::Rasterize(frames.before_step, ours);
  pixman.Draw(frames.before_step, theirs);
  std::vector<PixelBox> boxes;
  auto draw_ours = [&] { boxes = desktop::Rasterize(frames.after_step, ours, &frames.before_step); };
  // Both find what changed; pixman then draws the boxes that the rasterizer drew.
  auto draw_theirs = [&] {
    benchmark::DoNotOptimize(desktop::ChangedBoxes(frames.before_step, frames.after_step));
    pixman.Draw(frames.after_step, theirs, &boxes);
  };
  draw_ours();
  LimitRatio(state, "of_pixman", kMostOfPixman, kStepsPerSlice, draw_ours, draw_theirs, AllThreadsSeconds);
  double pixels = 0;
  for (const PixelBox& box : boxes) pixels += 1.0 * box.size().width * box.size().height;
  state.counters["pixels_drawn"] = pixels;
  Note(state, frames.after_step, ours, theirs);
}

// Frames of the story card of a new game one after another, in the large window, where only its fireflies, its mist
// and its glow move, as the program draws them while the player reads.
const std::vector<Frame>& StoryCardFrames() {
  static const std::vector<Frame> frames = [] {
    RealGame real(RealGame::Save::kNew);
    real.PlayThroughLoading();
    desktop::Painter painter(real.pack().pictures(), real.fonts());
    std::vector<Frame> made;
    for (int i = 0; i < kFramesToSettle + kStillFrames; ++i) {
      real.TickAndList(kFrame);
      if (i >= kFramesToSettle) made.push_back(painter.Paint(real.list(), kLarge));
    }
    return made;
  }();
  return frames;
}

// Each frame of the story card drawn over the one before, and the first again over the last: each draws only the boxes
// that changed.
void StillScreenAgainstPixman(benchmark::State& state) {
  const std::vector<Frame>& frames = StoryCardFrames();
  Bitmap ours;
  Bitmap theirs;
  PixmanRasterizer pixman;
  desktop::Rasterize(frames.front(), ours);
  pixman.Draw(frames.front(), theirs);
  std::vector<std::vector<PixelBox>> boxes(frames.size());
  const auto after = [&](std::size_t i) -> const Frame& { return frames[(i + 1) % frames.size()]; };
  auto draw_ours = [&] {
    for (std::size_t i = 0; i < frames.size(); ++i) boxes[i] = desktop::Rasterize(after(i), ours, &frames[i]);
  };
  auto draw_theirs = [&] {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      benchmark::DoNotOptimize(desktop::ChangedBoxes(frames[i], after(i)));
      pixman.Draw(after(i), theirs, &boxes[i]);
    }
  };
  draw_ours();
  LimitRatio(state, "of_pixman", kMostOfPixman, 1, draw_ours, draw_theirs, AllThreadsSeconds);
  double pixels = 0;
  for (const auto& step : boxes) {
    for (const PixelBox& box : step) pixels += 1.0 * box.size().width * box.size().height;
  }
  state.counters["pixels_drawn"] = pixels / static_cast<double>(frames.size());
  Note(state, frames.front(), ours, theirs);
}

BENCHMARK_CAPTURE(WholeFrameAgainstPixman, 1024x768, kSmall)->Iterations(kSlices);
BENCHMARK_CAPTURE(WholeFrameAgainstPixman, 1920x1080, kLarge)->Iterations(kSlices);
BENCHMARK_CAPTURE(StepAgainstPixman, 1024x768, kSmall)->Iterations(kSlices);
BENCHMARK_CAPTURE(StepAgainstPixman, 1920x1080, kLarge)->Iterations(kSlices);
BENCHMARK(StillScreenAgainstPixman)->Iterations(kSlices);

}  // namespace
}  // namespace curio::bench
