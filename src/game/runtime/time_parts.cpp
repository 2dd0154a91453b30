#include "game/runtime/time_parts.h"

#include <algorithm>
#include <cmath>

namespace curio {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr double kClockHours = 100;
// Keeps the number of hours within an int whatever is asked.
constexpr double kLongestDuration = 1e12;

// Takes the whole units out of `rest`, leaving a remainder that is never negative.
int Take(double& rest, double unit) {
  const double whole = std::floor(rest / unit);
  rest -= whole * unit;
  return static_cast<int>(whole);
}

TimeParts SplitDuration(double duration, double second, TimeMode mode) {
  if (std::isnan(duration)) return {};
  const double minute = 60 * second;
  const double hour = 60 * minute;
  const double day = 24 * hour;

  double rest = 0;
  if (std::modf(std::clamp(duration, -kLongestDuration, kLongestDuration), &rest) >= 0.5) rest += 1;
  if (mode == TimeMode::kClock) rest = std::min(rest, kClockHours * hour - 1);

  TimeParts parts;
  if (mode == TimeMode::kDay && rest >= day) parts.d = Take(rest, day);
  parts.h = Take(rest, hour);
  parts.m = Take(rest, minute);
  parts.s = Take(rest, second);
  parts.ms = static_cast<int>(rest);
  return parts;
}

}  // namespace

TimeParts GetTimeFromSec(Seconds duration, TimeMode mode) { return SplitDuration(duration, 1, mode); }

TimeParts GetTimeFromMiliSec(double milliseconds, TimeMode mode) {
  return SplitDuration(milliseconds, kMillisecondsPerSecond, mode);
}

}  // namespace curio
