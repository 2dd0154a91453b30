// The game level's boot, on the wall clock, as the program runs it at 60 frames a second.

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "game/ports/level_modules.h"
#include "game/runtime/context.h"
#include "game/runtime/modules.h"
#include "limit.h"
#include "real_game.h"

namespace curio::bench {
namespace {

using WallClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<Seconds>;

constexpr Seconds kFrame = 1.0 / 60;
// The boot takes a step a tick, on a timer of 0.017 s, then fades its screen out.
constexpr int kBootTicks = 116;
constexpr Seconds kBootFloor = kBootTicks * 0.017 + 0.3;
constexpr double kMostOverFloor = 1.1;
// As long as the program lets a frame last.
constexpr Seconds kLongestStep = 0.1;

bool IsBooted(Game& game) {
  const auto* loading = game.context().modules().Find<LoadingScreenPort>("loading");
  return loading != nullptr && loading->IsLoadingComplete();
}

void BootGameLevel(benchmark::State& state) {
  for (auto _ : state) {
    RealGame real;
    real.Frame(kFrame);
    real.SwitchToGameLevel();

    const WallClock::time_point start = WallClock::now();
    WallClock::time_point last = start;
    int frames = 0;
    while (!IsBooted(real.game())) {
      const WallClock::time_point now = WallClock::now();
      const WallClock::time_point next_frame = now + std::chrono::duration_cast<WallClock::duration>(Duration(kFrame));
      real.Frame(frames++ == 0 ? kFrame : std::min(Duration(now - last).count(), kLongestStep));
      last = now;
      std::this_thread::sleep_until(next_frame);
    }
    state.SetIterationTime(Duration(WallClock::now() - start).count());
    state.counters["frames"] = frames;
  }
  LimitToSeconds(state, kMostOverFloor * kBootFloor, Clock::kWall);
}
BENCHMARK(BootGameLevel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curio::bench
