#include "run/stopwatch.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace curio {
namespace {

// A hitch, as when a room is first painted, must not swallow the animation that follows it.
constexpr Seconds kLongestStep = 0.1;
// A gap this long is no hitch: the game stood still for that long, or the machine slept.
constexpr Seconds kShortestStandstill = 10;

template <class Clock>
Seconds Reading() {
  return std::chrono::duration<Seconds>(Clock::now().time_since_epoch()).count();
}

Seconds Step(Seconds elapsed) {
  return elapsed >= kShortestStandstill ? elapsed : std::clamp(elapsed, 0.0, kLongestStep);
}

}  // namespace

Stopwatch::Stopwatch() : Stopwatch(Reading<std::chrono::steady_clock>, Reading<std::chrono::system_clock>) {}

Stopwatch::Stopwatch(Clock steady, Clock wall)
    : steady_(std::move(steady)), wall_(std::move(wall)), steady_last_(steady_()), wall_last_(wall_()) {}

Lap Stopwatch::Take() {
  const Seconds steady = steady_();
  const Seconds wall = wall_();
  const Seconds played = Step(steady - std::exchange(steady_last_, steady));
  const Seconds on_the_wall = Step(wall - std::exchange(wall_last_, wall));
  return {.played = played, .away = std::max(on_the_wall - played, 0.0)};
}

}  // namespace curio
