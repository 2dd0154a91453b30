/*
 * Decides from the feature switch, the player's level and the quest's state how the monthly tasks
 * button looks and whether it glows. Show evaluates the stored state at once, whereas Update waits
 * for a short timer first. Tap stores the current day in the local settings, and Evaluate compares
 * against it, which keeps the glow off for the rest of that day.
 */
#include "game/hud/drawer/monthly_tasks_button.h"

#include "engine/clock.h"
#include "game/database/monthly_queries.h"
#include "game/database/settings_queries.h"
#include "game/logic/features/features.h"
#include "game/ports/events.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/dialogs.h"

namespace curio::hud {
namespace {

constexpr Seconds kUpdateDelay = 0.017;
constexpr std::string_view kGlowDayKey = "monthly_tasks_check_glow_day";
constexpr std::string_view kNoQuest = "no_quest";

}  // namespace

void MonthlyTasksButton::Init() {
  InitButton([this] { Tap(); });
  Place({}, cmn().GetScreenSize().h);
  // Evaluate and Tap both compare with this level, so it is read before any show can reach them.
  unlock_level_ = UnlockLevel("monthly_quest_unlock_level");

  HudOperations& hud = Int<HudOperations>();
  hud.ButtonMonthlyTasksShow = [this] { Show(); };
  hud.ButtonMonthlyTasksHide = [this] {
    SetAndReportGlow(false);
    SlideOut();
  };
  hud.GetButtonMonthlyTasksState = [this] { return state(); };
  // The notice panel says enough by itself.
  hud.ButtonMonthlyTasksNotifyShow = [] {};
}

void MonthlyTasksButton::Show() {
  ShowAtOnce();
  Evaluate(StoredQuestState());
}

void MonthlyTasksButton::Update(std::optional<std::string> quest_state) {
  // The state is captured by value because the caller's is gone when the timer fires. Without one,
  // the stored state is read after the delay, not at the call.
  logic().Timer_Sleep(kUpdateDelay, [this, quest_state] { Evaluate(quest_state.value_or(StoredQuestState())); });
}

void MonthlyTasksButton::Evaluate(std::string_view quest_state) {
  const bool open = logic().features().IsMonthlyTasksEnabled() && PlayerLevel() >= unlock_level_;
  const bool running = quest_state == "MQS_Started" || quest_state == "MQS_StartedProgress";
  // Days are compared for inequality, not order. A tap on day 41 keeps the glow off until day 42,
  // and the step from the last day of a year back to 0 counts as a new day too.
  SetAndReportGlow(open && running && database().settings().GetLocalOther(kGlowDayKey).Int() != Today());
  Part("anm", "icon").LoopClip(open ? "int_button_monthly_task" : "int_button_monthly_task_locked");
  SetPresent(Part("spr", "lock"), !open);
}

std::string MonthlyTasksButton::StoredQuestState() const {
  return database().monthly().GetMonthlyQuests()["state"].Text(kNoQuest);
}

// The day of the year, counted from 0, so it repeats from one year to the next.
int MonthlyTasksButton::Today() const {
  return cmn().TimestampToTable(static_cast<double>(clock().Now()))["tm_yday"].Int();
}

void MonthlyTasksButton::Tap() {
  // The two refusals return before the day is stored, so a tap on a locked button does not use up
  // that day's glow.
  if (PlayerLevel() < unlock_level_) return QueueNoLevelBox("monthlytasks", unlock_level_);
  if (!logic().features().IsMonthlyTasksEnabled()) return QueueComingSoonBox();

  // The dialog is added on the first tap that needs it, ahead of the call that shows it.
  if (!modules().IsLoaded("int_dialog_monthly_tasks")) dialogs().DialogAdd("monthly_tasks");
  SetAndReportGlow(false);
  // Stored before the quest is looked at, so a tap that finds no quest counts for the day as well.
  database().settings().SetLocalOther(kGlowDayKey, Today());
  if (StoredQuestState() == kNoQuest) {
    ShowInfoBox("str_int_monthly_tasks_header", "str_int_monthly_tasks_mid_no_quest");
  } else {
    Int<EventOperations>().DialogMonthlyTasksShow();
  }
}

}  // namespace curio::hud
