#pragma once

#include "base/geometry.h"

namespace curio {

// A duration as a countdown shows it.
struct TimeParts {
  int d = 0;
  int h = 0;
  int m = 0;
  int s = 0;
  int ms = 0;

  bool operator==(const TimeParts&) const = default;
};

enum class TimeMode {
  kClock,  // stops just short of 100 hours, so that two digits do
  kHour,   // any number of hours
  kDay,    // whole days are split off
};

// Both round to their unit. A negative duration is not clamped: -2 s is -1 h 59 m 58 s.
TimeParts GetTimeFromSec(Seconds duration, TimeMode mode = TimeMode::kClock);
TimeParts GetTimeFromMiliSec(double milliseconds, TimeMode mode = TimeMode::kClock);

}  // namespace curio
