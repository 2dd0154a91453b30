#include "game/logic/map/navigation.h"

#include "engine/time_events.h"
#include "game/logic/quests/quests.h"
#include "game/ports/collections.h"
#include "game/ports/events.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/ui/screens.h"

namespace curio {
namespace {

constexpr char kStageCooldown[] = "tournament_stage_cooldown";
constexpr char kTourneyJoin[] = "btn_int_tourney_top_details_join";
constexpr char kFirstDoor[] = "btn_int_tourney_mid_door_1";
constexpr char kDoorLesson[] = "first_enter_hall_tourney";
constexpr char kJoinLesson[] = "tap_btn_participate";
constexpr char kChargeLesson[] = "tap_amulet_energy";
constexpr char kFirstCharge[] = "btn_int_amulet_charge_1";
constexpr char kSecondCharge[] = "btn_int_amulet_charge_2";
constexpr char kRoomsButton[] = "btn_int_prm_bot_lft_rooms";
// The grid's show comes before its cells, which stand this much later.
constexpr Seconds kMonthlyCellsDelay = 0.5;

}  // namespace

void Navigation::GotoTourney(const std::string& control) {
  // The first door has a lesson of its own.
  const std::string_view lesson = control == kFirstDoor ? kDoorLesson : "";
  OnTheWay("interface:turney_door_animated",
           [this, control, lesson] { AfterLesson(lesson, [this, control] { MarkControl(control); }); });
  if (time_events().Exists(kStageCooldown)) {
    if (!screens().TourneyOpen()) LeaveTheWay();
    return;
  }
  // Between two tournaments the hall has no join button.
  OnTheWay("interface:update_turney_state", [this](const Value& report) {
    if (report["state"].TextView() == "current") AfterLesson(kJoinLesson, [this] { MarkControl(kTourneyJoin); });
  });
  if (!screens().TourneyTopOpen()) LeaveTheWay();
}

void Navigation::GotoTourneyHall() { screens().TourneyTopOpen(); }

void Navigation::GotoAmulets() {
  OnTheWay("interface:panel_amulet_show", [this] {
    // The lesson shows the second amulet's, where there is one.
    if (Find(kSecondCharge).Exists()) return AfterLesson(kChargeLesson, [this] { MarkControlNow(kSecondCharge); });
    if (Find(kFirstCharge).Exists()) MarkControlNow(kFirstCharge);
  });
  Int<CollectionOperations>().DialogAmuletsShow();
}

void Navigation::GotoPuzzles() { screens().PuzzleCollectionOpen(); }

void Navigation::GotoRoomInList(const std::string& room) {
  // On the room's picture, whose lock the keys open, clear of its name and price, on whichever page of the list the
  // player stands.
  OnTheWay("int_plr:panel_rooms_show", [this, room] {
    Int<ScreenHooks>().PanelRoomsShowRoom(room);
    MarkControl(Concat("spr_int_prm_panelrooms_room_", room));
  });
  OnTheWay("int_plr:opn_int_player_room", [this] { MarkControl(kRoomsButton); });
  screens().PlayerRoomOpen();
}

void Navigation::GotoMonthlyTasks(bool mark_locked) {
  if (mark_locked) {
    OnTheWay("interface:monthly_tasks_show", [this] {
      logic().Timer_Sleep(kMonthlyCellsDelay, [this] {
        if (const std::optional<std::string> cell = Int<EventOperations>().MonthlyTasksGetLockedTaskObj()) {
          MarkControlNow(*cell);
        }
      });
    });
  }
  Int<EventOperations>().DialogMonthlyTasksShow();
}

void Navigation::GotoRoomChest(const std::string& room) {
  const std::string chest = Concat("spr_", room, "_chest");
  OnTheWay("int_plr:opn_int_player_room", [this, chest] {
    if (Find(chest).visible()) MarkControl(chest);
  });
  screens().PlayerRoomOpen();
}

// A marker waits for the lesson that points at the same control, and that a press anywhere closes.
void Navigation::AfterLesson(std::string_view lesson, const Action& point) {
  if (lesson.empty() || logic().quests().IsQuestCompleted(lesson)) return point();
  OnTheWay(Concat("qc:", lesson), point);
}

}  // namespace curio
