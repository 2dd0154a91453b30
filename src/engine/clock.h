#pragma once

#include "engine/calendar.h"

namespace curio {

// Sixty ticks of a sixtieth add up to a hair under a second. What is this close to due counts as due.
inline constexpr double kTimeTolerance = 1e-6;

// The game's time of day, which is also its "server time". It starts at a given moment and moves by ticks alone.
class Clock {
 public:
  // `utc_offset` is the number of seconds by which the device's time zone is ahead of GMT.
  explicit Clock(Timestamp start, int utc_offset = 0) : start_(start), utc_offset_(utc_offset) {}

  void Advance(double seconds) { uptime_ += seconds; }
  // The time of day moves on by that much more than the run did, as the wall clock does when the machine sleeps or
  // the clock is set: what is due by the time of day comes due, and the uptime stays.
  void Skip(double seconds) { skipped_ += seconds; }

  Timestamp Now() const;
  double PreciseNow() const { return static_cast<double>(start_ + debug_offset_) + skipped_ + uptime_; }
  // What the device's wall clock shows, for `FormatDateTime` and for comparing with local dates.
  Timestamp LocalNow() const { return Now() + utc_offset_; }
  CalendarTime Gmt() const { return ToCalendar(Now()); }
  CalendarTime Local() const { return ToCalendar(LocalNow()); }

  // Seconds that the run has gone on for; neither the debug offset nor a skip moves it.
  double uptime() const { return uptime_; }

  // Lets a developer, or a test, jump through time. In whole seconds; it is not saved.
  Timestamp debug_offset() const { return debug_offset_; }
  void SetDebugOffset(Timestamp seconds) { debug_offset_ = seconds; }

 private:
  Timestamp start_;
  int utc_offset_;
  Timestamp debug_offset_ = 0;
  double uptime_ = 0;
  double skipped_ = 0;
};

}  // namespace curio
