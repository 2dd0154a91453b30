/*
 * Finds the event whose dates enclose the present local time, from a list read once when the
 * database reports ready.
 */
#include "game/levels/event_calendar.h"

#include "engine/clock.h"
#include "game/database/event_queries.h"

namespace curio::levels {

EventCalendar::EventCalendar(Context& context) : DataComponent(context) {
  SubscribeDirectly("Event_Db_Ready", &EventCalendar::ReadEvents);
}

std::string EventCalendar::GetCurrentEvent() {
  UnsubscribeFromMessage("Event_Db_Ready", &EventCalendar::ReadEvents);
  const Timestamp now = clock().LocalNow();
  for (const Value& event : events_) {
    const std::optional<Timestamp> begin = ParseDateTime(event["begin"].TextView());
    const std::optional<Timestamp> end = ParseDateTime(event["end"].TextView());
    // The end is exclusive, so of two adjoining events the later holds at the shared moment. An
    // event with an unreadable date is passed over.
    if (begin && end && *begin <= now && now < *end) return event["name"].Text();
  }
  return "no_events";
}

void EventCalendar::ReadEvents() {
  UnsubscribeFromMessage("Event_Db_Ready", &EventCalendar::ReadEvents);
  events_ = database().events().GetEvents();
}

}  // namespace curio::levels
