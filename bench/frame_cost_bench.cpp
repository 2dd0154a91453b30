// What frames cost on a machine with no graphics card, in a window of 1920 by 1080: one frame of the carriage drawn
// whole beside one drawn after a step of a found item's flight, and the share of one core that the program's frames
// take through seconds on each of the screens of screens.h, paced as the program paces them.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/draw/painter.h"
#include "desktop/draw/rasterizer.h"
#include "desktop/presenter.h"
#include "engine/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/scenes/play/access.h"
#include "game/scenes/play/ho_play.h"
#include "limit.h"
#include "real_game.h"
#include "screens.h"

namespace curio::bench {
namespace {

constexpr desktop::PixelSize kWindow{1920, 1080};
constexpr Seconds kFrame = 1.0 / 60;
constexpr int kFramesPerSecond = 60;
constexpr int kSecondsMeasured = 10;
// Of the map under a window, just before it opens.
constexpr int kMapSecondsMeasured = 5;
constexpr int kPacedRepetitions = 3;
constexpr int kFramesToSettle = 120;
// A find every three seconds, each aimed at a tenth of a second before its tap.
constexpr int kFramesPerFind = 180;
// Into the flight of the item found.
constexpr int kFramesIntoFlight = 20;
constexpr int kSlices = 40;
constexpr int kDrawsPerSlice = 5;

constexpr double kMostStepOfWhole = 0.15;

// The processor time of all the program's threads, the rasterizer's and the printers' among them.
double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What the program's window does with each frame on the processor: it paints the drawing list, draws only where the
// frame differs from the one shown, into the window's pixels, which are those of a surface here.
class ProcessorWindow {
 public:
  explicit ProcessorWindow(const RealGame& real)
      : painter_(real.pack().pictures(), real.fonts()),
        surface_(SDL_CreateRGBSurfaceWithFormat(0, kWindow.width, kWindow.height, 32, SDL_PIXELFORMAT_RGB888)) {
    if (!surface_) throw std::runtime_error("cannot make a surface of the window's size");
  }

  desktop::Frame Paint(const DrawList& list) { return painter_.Paint(list, kWindow); }

  void Show(const DrawList& list) {
    desktop::Frame frame = Paint(list);
    if (frame == shown_) return;
    desktop::DrawOnSurface(frame, &shown_, *surface_, canvas_, backdrop_);
    shown_ = std::move(frame);
  }

  // Runs the game for one frame and shows it.
  void Frame(RealGame& real) {
    real.TickAndList(kFrame);
    Show(real.list());
  }

 private:
  desktop::Painter painter_;
  desktop::Bitmap canvas_;
  desktop::Backdrop backdrop_;
  desktop::Surface surface_;
  desktop::Frame shown_;
};

// Taps the first item of the task list every `kFramesPerFind` frames, as a player would.
class Finder {
 public:
  explicit Finder(RealGame& real) : real_(real) {}

  int found() const { return found_; }

  void Act(int frame) {
    Input& input = real_.game().engine().scene().input();
    const int step = frame % kFramesPerFind;
    if (step == 0) {
      const std::vector<std::string> items = scenes::HoPlayOf(real_.game().context()).GetAvailableItemsList();
      if (!item_.empty() && std::ranges::find(items, item_) == items.end()) ++found_;
      item_ = items.empty() ? "" : items.front();
      aim_ = items.empty() ? std::nullopt : real_.player().PointOn(item_);
      if (aim_) input.PointerMove(*aim_);
    } else if (step == 6 && aim_) {
      input.PointerDown(*aim_);
    } else if (step == 9 && aim_) {
      input.PointerUp(*aim_);
    }
  }

 private:
  RealGame& real_;
  std::string item_;
  std::optional<Vec2> aim_;
  int found_ = 0;
};

// The median processor time of `draws` calls, in slices taken by turns with the other's.
struct Slices {
  std::vector<double> seconds;
  void Time(int draws, const auto& draw) {
    const double start = ProcessSeconds();
    for (int i = 0; i < draws; ++i) draw();
    seconds.push_back((ProcessSeconds() - start) / draws);
  }
};

// A frame drawn whole, as after a room switch, shares its rows out among the cores; one drawn after a step of the
// flight draws only the boxes that changed. Both count all the processor time that they take.
void CarriageFrame(benchmark::State& state) {
  RealGame real(RealGame::Save::kStoryDone);
  real.PlayThroughLoading();
  real.EnterScene("ho_carriage");
  ProcessorWindow window(real);
  for (int i = 0; i < kFramesToSettle; ++i) window.Frame(real);
  Finder finder(real);
  for (int frame = 0; frame < kFramesIntoFlight; ++frame) {
    finder.Act(frame);
    window.Frame(real);
  }
  real.TickAndList(kFrame);
  desktop::Frame before = window.Paint(real.list());
  real.TickAndList(kFrame);
  desktop::Frame after = window.Paint(real.list());
  if (before == after) state.SkipWithError("nothing moved in the flight");

  desktop::Bitmap stepped;
  desktop::Rasterize(before, stepped);
  desktop::Bitmap whole;
  Slices step;
  Slices full;
  double changed = 0;
  for (auto _ : state) {
    // The step is drawn forth and back, so that the window always holds the frame that it is drawn from.
    const auto draw_step = [&] {
      for (const desktop::PixelBox& box : desktop::Rasterize(after, stepped, &before))
        changed += 1.0 * box.size().width * box.size().height;
      std::swap(before, after);
    };
    const auto draw_whole = [&] { desktop::Rasterize(after, whole); };
    if (step.seconds.size() % 2 == 0) {
      step.Time(kDrawsPerSlice, draw_step);
      full.Time(kDrawsPerSlice, draw_whole);
    } else {
      full.Time(kDrawsPerSlice, draw_whole);
      step.Time(kDrawsPerSlice, draw_step);
    }
  }
  const double step_median = Median(step.seconds);
  const double whole_median = Median(full.seconds);
  state.counters["us_whole"] = whole_median * 1e6;
  state.counters["us_step"] = step_median * 1e6;
  state.counters["changed_share"] =
      changed / (static_cast<double>(state.iterations()) * kDrawsPerSlice * kWindow.width * kWindow.height);
  LimitCount(state, "step_of_whole", whole_median > 0 ? step_median / whole_median : 0, kMostStepOfWhole);
}
BENCHMARK(CarriageFrame)->Iterations(kSlices)->Unit(benchmark::kMillisecond);

// One second of frames, each ticked, listed, painted and drawn as the program does it, and paced as it paces them:
// a frame waits for the next sixtieth of a second. Answers the processor time taken.
double PacedSecond(RealGame& real, ProcessorWindow& window, Finder* finder, int& frame) {
  const double start = ProcessSeconds();
  for (int i = 0; i < kFramesPerSecond; ++i) {
    const auto next_frame = std::chrono::steady_clock::now() + std::chrono::duration<Seconds>(kFrame);
    if (finder != nullptr) finder->Act(frame++);
    window.Frame(real);
    std::this_thread::sleep_until(next_frame);
  }
  return ProcessSeconds() - start;
}

void Settle(RealGame& real, ProcessorWindow& window) {
  for (int i = 0; i < kFramesToSettle; ++i) window.Frame(real);
}

// The processor's share of one core through ten seconds of frames, paced as the program paces them. Between frames
// the processor's caches go to other work, so that the same frame costs 1.6 to 1.8 times what it costs in a run of
// frames without a pause. What SDL and the display do with the pixels once copied, and SDL's events, are not counted.
void ShareOfOneCore(benchmark::State& state, const Screen& screen) {
  RealGame real(screen.start);
  real.PlayThroughLoading();
  if (screen.arrive && !screen.arrive(real)) state.SkipWithError("the game did not come to the screen");
  ProcessorWindow window(real);
  Settle(real, window);
  int frame = 0;
  double map_seconds = 0;
  if (screen.over_map) {
    for (int second = 0; second < kMapSecondsMeasured; ++second) {
      map_seconds += PacedSecond(real, window, nullptr, frame);
    }
  }
  if (screen.open) {
    if (!screen.open(real)) state.SkipWithError("the window did not open");
    Settle(real, window);
  }
  Finder finder(real);
  double seconds = 0;
  for (auto _ : state) seconds += PacedSecond(real, window, screen.finds ? &finder : nullptr, frame);
  const double share = seconds / static_cast<double>(state.iterations());
  if (screen.finds) {
    if (finder.found() < kSecondsMeasured * kFramesPerSecond / kFramesPerFind - 1)
      state.SkipWithError("the items were not found");
    state.counters["found"] = finder.found();
  }
  if (screen.over_map) {
    const double map_share = map_seconds / kMapSecondsMeasured;
    LimitCount(state, "map_share", map_share, kMostMap);
    LimitCount(state, "of_map", map_share > 0 ? share / map_share : 0, 1);
  }
  LimitCount(state, "share", share, screen.most);
}

void Paced(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kSecondsMeasured)->Repetitions(kPacedRepetitions)->Unit(benchmark::kMillisecond);
}

// Paced frames take the wall clock's time, so these run fewer times than the rest.
const bool kRegistered = [] {
  for (const Screen& screen : Screens()) {
    benchmark::RegisterBenchmark(("ShareOfOneCore/" + screen.name).c_str(), ShareOfOneCore, screen)->Apply(Paced);
  }
  return true;
}();

}  // namespace
}  // namespace curio::bench
