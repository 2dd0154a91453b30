// What a picture given up still takes of a machine whose every processor is wanted, and how long a frame waits for a
// picture that never ends: ratios and limits, as a busy machine moves the times themselves.

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "desktop/draw/drawing_threads.h"
#include "desktop/draw/prints.h"
#include "limit.h"

namespace curio::bench {
namespace {

using namespace std::chrono_literals;

// A given-up drawing has at most this share of the processor time that one of the busy threads beside it has.
constexpr double kMostShareOfBusy = 0.05;
constexpr auto kBusyFor = 1s;
// A frame over a picture that never ends is shown in this many times the wait that it is allowed, at most.
constexpr double kMostOverWait = 1.5;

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
    std::vector<std::thread> busy;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) busy.emplace_back(spin);
    clockid_t drawing_clock{};
    clockid_t busy_clock{};
    pthread_getcpuclockid(drawing.native_handle(), &drawing_clock);
    pthread_getcpuclockid(busy.front().native_handle(), &busy_clock);
    const double drawing_before = SecondsOf(drawing_clock);
    const double busy_before = SecondsOf(busy_clock);
    std::this_thread::sleep_for(kBusyFor);
    const double drawn = SecondsOf(drawing_clock) - drawing_before;
    const double worked = SecondsOf(busy_clock) - busy_before;
    stop = true;
    drawing.join();
    for (std::thread& thread : busy) thread.join();
    LimitCount(state, "drawing_of_busy", worked > 0 ? drawn / worked : 1, kMostShareOfBusy);
  }
}
BENCHMARK(GivenUpDrawingBesideBusyThreads)->Iterations(1)->Unit(benchmark::kMillisecond);

// A large picture whose drawing waits for ever, in a window's frame.
void FrameOverAPictureThatNeverEnds(benchmark::State& state) {
  const auto release = std::make_shared<std::atomic<bool>>(false);
  desktop::Prints prints(desktop::Prints::ReadProcessorClock, desktop::Prints::kLongestWait);
  const desktop::Artwork endless{"file:endless.svg", Rect{0, 0, 8, 8},
                                 [release](desktop::PixelSize size, Vec2) {
                                   while (!*release) std::this_thread::sleep_for(1ms);
                                   return desktop::Bitmap(size);
                                 },
                                 true};
  double longest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    prints.BeginFrame({1000, 1000});
    prints.Exact(endless, {512, 512}, {64, 64});
    prints.EndFrame();
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  *release = true;
  const double allowed = std::chrono::duration<double>(desktop::Prints::kLongestWait).count();
  LimitCount(state, "frame_of_wait", longest / allowed, kMostOverWait);
}
BENCHMARK(FrameOverAPictureThatNeverEnds)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curio::bench
