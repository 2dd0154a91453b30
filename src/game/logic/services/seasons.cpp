/*
 * Answers which season is running and restarts the application when the core reports a change.
 * EventsStateUpdated puts itself off, one bus event at a time, until EventThatFreesThePlayer finds
 * nothing in the way. It then collects the dropped rewards and queues a dialog whose every answer
 * leads to RestartFromEvent.
 */
#include "game/logic/services/seasons.h"

#include "engine/clock.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/database/event_queries.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/boxes.h"
#include "game/ports/quests.h"
#include "game/ports/shop.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"

namespace curio {
namespace {

// What the database answers until the content is ready.
constexpr std::string_view kNotKnownYet = "noevent";

constexpr int kWaitingDepth = 10;
constexpr double kRaisedControlsZ = 1'000'000;
constexpr double kRaisedWindowsZ = 1000;

}  // namespace

void Seasons::SubscribeEventsStateUpdated() {
  SubscribeDirectly("Event_Events_StateUpdated", &Seasons::EventsStateUpdated);
}

std::optional<std::string> Seasons::GetCurrentEvent() {
  if (!event_active_) {
    const std::optional<std::string> event = database().events().GetActiveEvent();
    // Neither "noevent" nor an empty answer settles the season, so the next call asks the database
    // again.
    if (event != kNotKnownYet) event_active_ = event;
  }
  return event_active_;
}

std::string Seasons::GetYearOfAnimal() {
  const CalendarTime now = clock().Gmt();
  // Covers December 2017 to October 2018, both included, by GMT; November 2018 already gives an
  // empty text.
  const bool dog = (now.year == 2017 && now.month == 12) || (now.year == 2018 && now.month <= 10);
  return dog ? "dog" : "";
}

void Seasons::EventsStateUpdated(const Value& change) {
  // Each wait ends in a fresh call that repeats all the tests, since another obstacle may have
  // come up meanwhile. The handler keeps its own copy of the change, as it outlives this call.
  if (const char* event = EventThatFreesThePlayer()) {
    bus().AddSubscriber(
        event, [this, change] { EventsStateUpdated(change); }, Once::kYes);
    return;
  }
  Int<ShopOperations>().DialogDailyBonusHide();
  // Done before the dialog is requested, because rewards must be collected before anything covers
  // the map.
  logic().rewards().AutoLoot();
  // Accepting and rejecting do the same: the player is told of the restart but cannot decline it.
  const Action restart = [this] { RestartFromEvent(); };
  const CommonDialogParams params{
      .data = change, .trg_accept = restart, .trg_reject = restart, .trg_show = [this] { RaiseWindows(); }};
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "eventsupdated", params, {}, {}, /*queue=*/true);
}

const char* Seasons::EventThatFreesThePlayer() {
  if (GetObjectPrefix(scene().rooms().current()) != "rm") return "logic:room_opened";
  if (Int<QuestOperations>().IsGuideShow()) return "int_guide:hide";
  if (!window_queue().IsWindowQueueReleased() || windows().GetCountWindowShown() > 0)
    return "interface:window_queue_released";
  return nullptr;
}

void Seasons::RaiseWindows() {
  cmn().WaitingShow(kWaitingDepth);
  // Hidden a second time, since the daily bonus may have opened while this dialog waited in the
  // queue.
  Int<ShopOperations>().DialogDailyBonusHide();
  Find("int_control").SetZ(kRaisedControlsZ);
  Find("hub_int_window").SetZ(kRaisedWindowsZ);
}

void Seasons::RestartFromEvent() {
  bus().CallEventHandler("unsubscribe");
  Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "eventsupdated");
  cmn().WaitingHide();
  MessageSend("Command_Application_RestartFromEvent");
}

}  // namespace curio
