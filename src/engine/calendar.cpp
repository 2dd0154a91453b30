#include "engine/calendar.h"

#include <algorithm>
#include <chrono>

#include "base/text.h"

namespace curio {
namespace {

namespace chrono = std::chrono;

// A '0' stands for any digit.
constexpr std::string_view kDateTimePattern = "0000-00-00 00:00:00";

chrono::sys_days FirstOfMonth(int year, int month) {
  return (chrono::year(year) / chrono::January + chrono::months(month - 1)) / 1;
}

bool FitsPattern(std::string_view text) {
  return std::equal(text.begin(), text.end(), kDateTimePattern.begin(), kDateTimePattern.end(),
                    [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

}  // namespace

CalendarTime ToCalendar(Timestamp time) {
  const chrono::sys_seconds moment{chrono::seconds(time)};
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
  const Timestamp days = FirstOfMonth(time.year, time.month).time_since_epoch().count() + time.day - 1;
  return days * kSecondsPerDay + Timestamp{time.hour} * kSecondsPerHour + Timestamp{time.minute} * kSecondsPerMinute +
         time.second;
}

int DaysInMonth(int year, int month) {
  return static_cast<int>((FirstOfMonth(year, month + 1) - FirstOfMonth(year, month)).count());
}

std::string FormatDateTime(Timestamp time) {
  const CalendarTime at = ToCalendar(time);
  return Concat(ZeroPadded(at.year, 4), '-', ZeroPadded(at.month, 2), '-', ZeroPadded(at.day, 2), ' ',
                ZeroPadded(at.hour, 2), ':', ZeroPadded(at.minute, 2), ':', ZeroPadded(at.second, 2));
}

std::optional<Timestamp> ParseDateTime(std::string_view text) {
  if (!FitsPattern(text)) return std::nullopt;
  const auto number = [text](int from, int length) { return std::stoi(std::string(text.substr(from, length))); };
  const Timestamp time =
      ToTimestamp({number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)});
  // A field out of range has carried over, and so reads back differently.
  if (FormatDateTime(time) != text) return std::nullopt;
  return time;
}

}  // namespace curio
