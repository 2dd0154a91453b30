#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace curio {

// Whole seconds since 1970-01-01 00:00:00 GMT.
using Timestamp = std::int64_t;

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

struct CalendarTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int day_of_week = 4;  // 0 is Sunday
  int day_of_year = 0;  // 0 is the first of January
};

// None of these knows a time zone; `Clock` adds the device's.
CalendarTime ToCalendar(Timestamp time);
// Ignores the days of the week and of the year. A field beyond its range carries over: month 13 is next January.
Timestamp ToTimestamp(const CalendarTime& time);

// To and from "yyyy-mm-dd hh:mm:ss". A text that is no real date and time gives no value.
std::string FormatDateTime(Timestamp time);
std::optional<Timestamp> ParseDateTime(std::string_view text);
// The lenient form: the first six runs of digits are year, month, day, hour, minute and second, whatever parts them.
std::optional<Timestamp> ParseDigitRuns(std::string_view text);

}  // namespace curio
