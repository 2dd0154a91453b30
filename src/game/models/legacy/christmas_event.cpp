/*
 * Subscribes to the event's start and stop and writes each to the trace, with one more line for
 * each field of the record that came along. A third subscriber writes a warning when the quest
 * starts.
 */
#include "game/models/legacy/christmas_event.h"

#include "engine/trace.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"

namespace curio::legacy {

void ChristmasEvent::Init() {
  bus().AddSubscriber("start_event:christmas", [this](const Value& event) { LogEvent("HandleEventStart", event); });
  bus().AddSubscriber("stop_event:christmas", [this](const Value& event) { LogEvent("HandleEventStop", event); });
  // Tied to the room that is current when Init runs; the two subscriptions above name no room.
  bus().AddSubscriber(cmn().rooms().GetCurrentRoom(), "qs:christmas",
                      [this] { Log("warning! quest christmas started!"); });
}

void ChristmasEvent::LogEvent(std::string_view step, const Value& event) const {
  Log(step);
  for (const auto& [key, value] : event.Fields()) Log(Concat(key, '=', value.Text(value.Describe())));
}

void ChristmasEvent::Log(std::string_view line) const { trace().Write(Concat("[ event_christmas ] ", line)); }

}  // namespace curio::legacy
