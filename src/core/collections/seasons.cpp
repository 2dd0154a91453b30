/*
 * Decides which seasonal event is active and notices when the calendar moves on. Decide writes the
 * choice into "player/events", Current reads it back from there, and EventAt works it out from the
 * pack's dates alone. Tick compares EventAt with `watched_` and only sends events; the flags
 * change in Decide, when a new player is set up or at a start.
 */
#include "core/collections/seasons.h"

#include "engine/clock.h"
#include "engine/device.h"

namespace curio::core {
namespace {

constexpr std::string_view kDecision = "player/season";
constexpr std::string_view kNoEvent = "none";
// How often a running game looks at the calendar.
constexpr Timestamp kLookEvery = 60;

// The span [begin, end) moved by whole years so that it begins in `year`.
bool SpanHolds(Timestamp begin, Timestamp end, int year, Timestamp time) {
  // Both ends move by the same number of years, so a span from December to the next January keeps
  // its length. The end itself lies outside the span.
  CalendarTime from = ToCalendar(begin);
  CalendarTime to = ToCalendar(end);
  const int shift = year - from.year;
  from.year += shift;
  to.year += shift;
  return ToTimestamp(from) <= time && time < ToTimestamp(to);
}

}  // namespace

// If spans overlap, the first event in the pack's order wins. An event with a begin or end that
// can't be parsed is passed over.
std::optional<std::string> Seasons::EventAt(Timestamp local_time) const {
  const int year = ToCalendar(local_time).year;
  for (const Value& event : records().All("events")) {
    const std::optional<Timestamp> begin = ParseDateTime(event["begin"].TextView());
    const std::optional<Timestamp> end = ParseDateTime(event["end"].TextView());
    if (!begin || !end) continue;
    // A span that crosses the new year may have begun in the year before.
    if (SpanHolds(*begin, *end, year, local_time) || SpanHolds(*begin, *end, year - 1, local_time))
      return event["name"].Text();
  }
  return std::nullopt;
}

std::string Seasons::Current() const {
  for (const Value& event : records().All("player/events")) {
    if (event["isActive"].Flag()) return event["name"].Text();
  }
  return "";
}

void Seasons::Start() {
  // Decide goes first because Current reads the flags it writes.
  Decide();
  watched_.reset();
  // With a configured season `watched_` stays unset and Tick never looks at the calendar. That
  // differs from an empty string, which means that the date decides and no event is on.
  if (device().ConfigurationValue("events.season").empty()) watched_ = Current();
  next_look_ = clock().Now() + kLookEvery;
}

void Seasons::Tick(double /*seconds*/) {
  if (!watched_ || clock().Now() < next_look_) return;
  next_look_ = clock().Now() + kLookEvery;
  const std::string now = EventAt(clock().LocalNow()).value_or("");
  if (now == *watched_) return;
  // The end is sent before the beginning, so a direct change from one event to another gives two
  // messages in that order. Updating `watched_` afterwards keeps the next look from repeating
  // them.
  if (!watched_->empty()) SendLater("Event_Events_StateUpdated", Record{{"event_name", *watched_}, {"started", false}});
  if (!now.empty()) SendLater("Event_Events_StateUpdated", Record{{"event_name", now}, {"started", true}});
  watched_ = now;
}

void Seasons::Decide() {
  // The setting outranks the calendar.
  std::string chosen = device().ConfigurationValue("events.season");
  if (chosen.empty()) chosen = EventAt(clock().LocalNow()).value_or(std::string(kNoEvent));
  if (records().Single(kDecision)["name"].TextView() == chosen) return;
  records().PutSingle(kDecision, Record{{"name", chosen}});
  for (const Value& event : records().All("events")) {
    const Value name = event["name"];
    // Every event is written, so the previous one is switched off in the same pass. A choice that
    // matches no event's name leaves all of them inactive.
    records().Put("player/events:name", name, Record{{"isActive", name.TextView() == chosen}});
  }
}

}  // namespace curio::core
