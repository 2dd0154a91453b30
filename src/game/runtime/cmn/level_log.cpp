/*
 * Keeps time-stamped lines in memory, hands text to the heartbeat for the server and prints nested
 * values to the trace. SendGameLog sends the text it is given, not the stored lines, so a caller
 * who wants those sent passes it the result of GetLog.
 */
#include "game/runtime/cmn/level_log.h"

#include <ctime>

#include "engine/clock.h"
#include "engine/network.h"
#include "engine/trace.h"
#include "game/runtime/cmn.h"

namespace curio {
namespace {

constexpr std::string_view kDumpIndent = "  ";

std::string LocaleDateTime(const CalendarTime& time) {
  std::tm fields{};
  // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
  fields.tm_year = time.year - 1900;
  fields.tm_mon = time.month - 1;
  fields.tm_mday = time.day;
  fields.tm_hour = time.hour;
  fields.tm_min = time.minute;
  fields.tm_sec = time.second;
  fields.tm_wday = time.day_of_week;
  char text[64];
  // strftime returns the number of characters written, which becomes the string's length; it is 0,
  // giving an empty text, if the result does not fit.
  return {text, std::strftime(text, sizeof text, "%c", &fields)};
}

bool IsTable(const Value& value) { return value.IsRecord() || value.IsList(); }

// Calls itself for nested tables, each level indented two spaces further. Every entry starts with
// a line break, so a list of "a" and "b" gives "\n1: a\n2: b", and an empty table gives an empty
// text.
std::string Dump(const Value& value, const std::string& indent) {
  if (!IsTable(value)) return value.Text(value.Describe());
  std::string lines;
  const auto add = [&](const auto& key, const Value& entry) {
    lines += Concat('\n', indent, key, ": ", Dump(entry, Concat(indent, kDumpIndent)));
  };
  for (const Field& field : value.Fields()) add(field.key, field.value);
  for (std::size_t i = 0; i < value.Items().size(); ++i) add(i + 1, value.At(i));
  return lines;
}

}  // namespace

void LevelLog::DbgLog(std::string_view text) { lines_.push_back(Concat(LocaleDateTime(clock().Local()), '\t', text)); }

std::string LevelLog::GetLog() const { return Join(lines_, "\n"); }

void LevelLog::SendGameLog(std::string_view text) {
  network().AddToHeartbeat("gameLog", Record{{"userId", cmn().info().GetUserId()}, {"text", text}},
                           HeartbeatFlag::kUrgent);
}

void LevelLog::VarDump(const Value& value) { trace().Write(Dump(value, "")); }

}  // namespace curio
