// What a picture given up still takes of a machine whose every processor is wanted, how long a frame waits for
// pictures that never end, what share of the time after which a drawing is given up the pack's costliest picture
// takes, and what a costly picture takes in all until it is given up: ratios and limits, as a busy machine moves the
// times themselves.

#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "base/text.h"
#include "desktop/draw/drawing_threads.h"
#include "desktop/draw/picture_file.h"
#include "desktop/draw/prints.h"
#include "limit.h"
#include "storage/picture/measure.h"

namespace curio::bench {
namespace {

using namespace std::chrono_literals;

// A given-up drawing has at most this share of the processor time that each of the busy threads beside it has, on the
// average: a tenth, where one that did not give way would have as much as they.
constexpr double kMostShareOfBusy = 0.1;
constexpr auto kBusyFor = 1s;
// A frame over pictures that never end is shown in this many times the wait that it is allowed, at most.
constexpr double kMostOverWait = 1.5;
// The pack's costliest picture to draw, by its estimate, which draws in this share of the processor time after which a
// drawing of its size is given up, at most: 0.22 at the size of a wide window's backdrop, and 0.3 at the largest that
// a picture is drawn at, on a machine of 2026.
constexpr char kCostliest[] = "assets/content/rm_intersection/back.svg";
constexpr double kMostShareOfGuard = 0.4;
// A picture that the measure passes but that draws for 2.8 s, a round-joined stroke as wide as a third of the picture
// turning back on itself, takes at most this much processor time in all, what it drew after it was given up with it,
// where it took 3.5 s, of which 1.75 s after it was given up.
constexpr double kMostSecondsOfCostly = 2;

double SecondsOf(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Every processor busy with a thread of its own, and a drawing given up spinning beside them.
void GivenUpDrawingBesideBusyThreads(benchmark::State& state) {
  for (auto _ : state) {
    std::atomic<bool> stop = false;
    const auto spin = [&] {
      while (!stop) {
      }
    };
    const auto threads = std::make_shared<desktop::DrawingThreads>();
    threads->GiveUp();
    std::thread drawing([&] {
      const desktop::DrawingThreads::Member member(threads);
      spin();
    });
    // Twice as many as the processors, so that none is ever left idle by them.
    std::vector<std::thread> busy;
    for (unsigned i = 0; i < 2 * std::max(1u, std::thread::hardware_concurrency()); ++i) busy.emplace_back(spin);
    const auto spent = [&] {
      std::vector<double> seconds;
      for (std::thread& thread : busy) {
        clockid_t clock{};
        pthread_getcpuclockid(thread.native_handle(), &clock);
        seconds.push_back(SecondsOf(clock));
      }
      clockid_t clock{};
      pthread_getcpuclockid(drawing.native_handle(), &clock);
      seconds.push_back(SecondsOf(clock));
      return seconds;
    };
    const std::vector<double> before = spent();
    std::this_thread::sleep_for(kBusyFor);
    const std::vector<double> after = spent();
    stop = true;
    drawing.join();
    for (std::thread& thread : busy) thread.join();
    const double drawn = after.back() - before.back();
    double worked = 0;
    for (std::size_t i = 0; i < busy.size(); ++i) worked += (after[i] - before[i]) / static_cast<double>(busy.size());
    LimitCount(state, "drawing_of_busy", worked > 0 ? drawn / worked : 1, kMostShareOfBusy);
  }
}
BENCHMARK(GivenUpDrawingBesideBusyThreads)->Iterations(1)->Unit(benchmark::kMillisecond);

// Small pictures, which a frame waits for at once, and large ones, which it waits for at its end, whose drawings wait
// for ever, in a window's frame: it waits for them all together.
void FrameOverPicturesThatNeverEnd(benchmark::State& state) {
  constexpr int kPictures = 6;
  const auto release = std::make_shared<std::atomic<bool>>(false);
  desktop::Prints prints(desktop::Prints::ReadProcessorClock, desktop::Prints::kLongestWait);
  std::vector<desktop::Artwork> endless;
  for (int i = 0; i < kPictures; ++i) {
    endless.push_back({Concat("file:endless", i, ".svg"), Rect{0, 0, 8, 8},
                       [release](desktop::PixelSize size, Vec2) {
                         while (!*release) std::this_thread::sleep_for(1ms);
                         return desktop::Bitmap(size);
                       },
                       true});
  }
  double longest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    prints.BeginFrame({1000, 1000});
    for (int i = 0; i < kPictures; ++i) {
      const int side = i % 2 == 0 ? 128 : 512;
      prints.Exact(endless[i], {side, side}, {side / 8.0, side / 8.0});
    }
    prints.EndFrame();
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  *release = true;
  const double allowed = std::chrono::duration<double>(desktop::Prints::kLongestWait).count();
  LimitCount(state, "frame_of_wait", longest / allowed, kMostOverWait);
}
BENCHMARK(FrameOverPicturesThatNeverEnd)->Iterations(3)->Unit(benchmark::kMillisecond);

// The pack's costliest picture drawn as the painter draws it, in bands on threads, at the size of the arguments.
void CostliestPictureOfThePack(benchmark::State& state) {
  const std::string file = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / kCostliest).string();
  const storage::PictureFile read = storage::ReadSvg(storage::SourceFile(file));
  const desktop::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const PictureCost cost =
      storage::MeasureWhenDrawnLarger(file, read)({1.0 * size.width, 1.0 * size.height}, {0, 0, 1, 1});
  double share = 0;
  for (auto _ : state) {
    // Its threads and the copy of the program that draws it, if one does.
    const auto threads = std::make_shared<desktop::DrawingThreads>();
    std::thread([&] {
      const desktop::DrawingThreads::Member member(threads);
      benchmark::DoNotOptimize(desktop::LoadPictureFile(file, size, {0, 0, 1, 1}, cost.edges, cost.steps));
    }).join();
    share = std::chrono::duration<double>(threads->DrawnInAll()).count() /
            std::chrono::duration<double>(desktop::Prints::MostDrawingTime(size)).count();
  }
  LimitCount(state, "share_of_guard", share, kMostShareOfGuard);
}
// A costly picture drawn as the painter draws it, in bands on threads at the size of a wide window's backdrop, until it
// is given up.
void CostlyPictureUntilGivenUp(benchmark::State& state) {
  const std::string file =
      (std::filesystem::temp_directory_path() / Concat("curio-costly-", getpid(), ".svg")).string();
  std::string turns;
  for (int turn = 0; turn < 2'400; ++turn) turns += " l8 0 l-8 0";
  std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768'><path fill='none' "
                         "stroke='#000' stroke-width='256' stroke-linejoin='round' d='M500 300"
                      << turns << "'/></svg>";
  const storage::PictureFile read = storage::ReadSvg(storage::SourceFile(file));
  const desktop::PixelSize size{1440, 1080};
  const PictureCost cost =
      storage::MeasureWhenDrawnLarger(file, read)({1.0 * size.width, 1.0 * size.height}, {0, 0, 1, 1});
  double seconds = 0;
  for (auto _ : state) {
    const auto threads = std::make_shared<desktop::DrawingThreads>(desktop::Prints::ReadProcessorClock,
                                                                   desktop::Prints::MostDrawingTime(size));
    const double before = SecondsWithCopies();
    std::thread([&] {
      const desktop::DrawingThreads::Member member(threads);
      benchmark::DoNotOptimize(desktop::LoadPictureFile(file, size, {0, 0, 1, 1}, cost.edges, cost.steps));
    }).join();
    seconds = SecondsWithCopies() - before;
  }
  std::filesystem::remove(file);
  LimitCount(state, "seconds_in_all", read.too_costly.empty() && cost.too_costly.empty() ? seconds : 1e9,
             kMostSecondsOfCostly);
}
BENCHMARK(CostlyPictureUntilGivenUp)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(CostliestPictureOfThePack)
    ->Args({1440, 1080})
    ->Args({4096, 3072})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curio::bench
