/*
 * Decides for an event's record whether the event runs now, completes the quest that the new state
 * ends, and calls the handlers of the announcement. Init loads the Christmas module first, so its
 * subscribers are in place for the first announcements. A date still ahead schedules a message
 * that carries the record back to Evaluate, which then checks every condition anew.
 */
#include "game/models/legacy/events_model.h"

#include "engine/clock.h"
#include "engine/time_events.h"
#include "engine/trace.h"
#include "game/database/event_queries.h"
#include "game/database/quest_queries.h"
#include "game/ports/logic.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio::legacy {
namespace {

constexpr char kReevaluateMessage[] = "Command_Update_Event_State";

}  // namespace

void EventsModel::Init() {
  modules().LoadAndInit("assets/content/scripts/mod_event_christmas", "event_christmas");
  for (const Value& event : database().events().GetEvents()) {
    if (event["name"].TextView() != "_someevent") Evaluate(event);
  }
}

void EventsModel::Evaluate(const Value& event) {
  if (!event.Has("conditions")) return;
  bool runs = true;
  // The loop goes on after a failure, because CheckDate also schedules the next look. An empty
  // list leaves the event running.
  for (const Value& condition : event["conditions"].Items()) {
    // Conditions on the level or on a quest never hold.
    if (condition["type"].TextView() != "EST_Date" || !CheckDate(event, condition)) runs = false;
  }
  const std::string quest = event["quest"]["name"].Text();
  // For a quest "snow", a running event completes "init_snow" and a stopped one completes "snow".
  if (!quest.empty()) CompleteIfStarted(runs ? "init_" + quest : quest);
  const std::string announcement = Concat(runs ? "start_event:" : "stop_event:", event["name"].Text());
  trace().Write("[ model_events ] " + announcement);
  bus().CallInstantEventHandler(announcement, event);
}

bool EventsModel::CheckDate(const Value& event, const Value& condition) {
  const std::optional<Timestamp> start = ParseDigitRuns(condition["start"].TextView());
  const std::optional<Timestamp> stop = ParseDigitRuns(condition["stop"].TextView());
  const Timestamp now = clock().LocalNow();
  // An unset clock, an unreadable date or a window that is over counts as closed, and nothing more
  // is scheduled.
  if (clock().Now() <= 0 || !start || !stop || now >= *stop) return false;

  const bool begun = now >= *start;
  SubscribeToMessage(kReevaluateMessage, &EventsModel::Evaluate);
  // With a start of 100 and a stop of 250, a now of 130 waits 120 seconds for the stop, and a now
  // of 90 waits 10 for the start.
  time_events().Schedule("UpdateEventState_" + event["name"].Text(), TimeBase::kSession,
                         static_cast<Seconds>((begun ? *stop : *start) - now), kReevaluateMessage, event);
  return begun;
}

void EventsModel::CompleteIfStarted(const std::string& quest) {
  const std::optional<QuestInfo> info = database().quests().GetQuestInfo(quest);
  auto* logic = modules().Find<LogicPort>("logic");
  if (logic && info && info->state == QuestState::kStarted) logic->TryCompleteQuest(quest, false);
}

}  // namespace curio::legacy
