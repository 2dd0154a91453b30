/*
 * Converts between seconds since 1970 and calendar fields, and between those seconds and text.
 * Both directions count days from the first of a month. The strict text reader relies on the
 * lenient one, then formats the result again to see whether it matches.
 */
#include "engine/calendar.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "base/text.h"

namespace curio {
namespace {

namespace chrono = std::chrono;

// The month is added as a distance from January, so one outside 1 to 12 moves the year: month 13
// of 2023 gives 2024-01-01, month 0 gives 2022-12-01.
chrono::sys_days FirstOfMonth(int year, int month) {
  return (chrono::year(year) / chrono::January + chrono::months(month - 1)) / 1;
}

}  // namespace

CalendarTime ToCalendar(Timestamp time) {
  const chrono::sys_seconds moment{chrono::seconds(time)};
  // Flooring, unlike a cast, keeps the seconds of the day non-negative before 1970: time -1 falls
  // on 1969-12-31 with 86399 seconds, or 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const int year = static_cast<int>(date.year());
  const int seconds = static_cast<int>((moment - midnight).count());
  return {.year = year,
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = seconds / kSecondsPerHour,
          .minute = seconds % kSecondsPerHour / kSecondsPerMinute,
          .second = seconds % kSecondsPerMinute,
          .day_of_week = static_cast<int>(chrono::weekday(midnight).c_encoding()),
          .day_of_year = static_cast<int>((midnight - FirstOfMonth(year, 1)).count())};
}

Timestamp ToTimestamp(const CalendarTime& time) {
  // The day is added as a plain count, so day 32 of January becomes 1 February.
  const Timestamp days = FirstOfMonth(time.year, time.month).time_since_epoch().count() + time.day - 1;
  return days * kSecondsPerDay + Timestamp{time.hour} * kSecondsPerHour + Timestamp{time.minute} * kSecondsPerMinute +
         time.second;
}

std::string FormatDateTime(Timestamp time) {
  const CalendarTime at = ToCalendar(time);
  return Concat(ZeroPadded(at.year, 4), '-', ZeroPadded(at.month, 2), '-', ZeroPadded(at.day, 2), ' ',
                ZeroPadded(at.hour, 2), ':', ZeroPadded(at.minute, 2), ':', ZeroPadded(at.second, 2));
}

std::optional<Timestamp> ParseDateTime(std::string_view text) {
  const std::optional<Timestamp> time = ParseDigitRuns(text);
  // Another form, or a field out of range, reads back differently.
  return time && FormatDateTime(*time) == text ? time : std::nullopt;
}

std::optional<Timestamp> ParseDigitRuns(std::string_view text) {
  CalendarTime time;
  for (int* field : {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second}) {
    // Without a further digit the search gives npos; the minimum then empties the text, and the
    // parse below fails. A minus sign is skipped like any separator.
    text.remove_prefix(std::min(text.find_first_of("0123456789"), text.size()));
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *field);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(end - text.data());
  }
  return ToTimestamp(time);
}

}  // namespace curio
