#pragma once

#include <functional>

#include "base/geometry.h"

namespace curio {

// How far a frame moves the game on.
struct Lap {
  // The time played, which the scene, the play time and the run's own timers follow.
  Seconds played = 0;
  // How much further the wall clock went, as when the machine slept or the clock was set: the time of day, and the
  // cooldowns that run by it, go on through that.
  Seconds away = 0;
};

// Times the frames of the game by two clocks: the steady one for the time played, and the wall clock, which runs on
// while the machine sleeps, for the time of day.
class Stopwatch {
 public:
  // A clock's reading in seconds, from any start of its own.
  using Clock = std::function<Seconds()>;

  // The machine's own clocks.
  Stopwatch();
  Stopwatch(Clock steady, Clock wall);

  // Since the last lap, or since the start.
  Lap Take();

 private:
  Clock steady_;
  Clock wall_;
  Seconds steady_last_;
  Seconds wall_last_;
};

}  // namespace curio
