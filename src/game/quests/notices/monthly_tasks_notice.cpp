/*
 * Turns each state change of the monthly programme into a stored mark and, for a start or an
 * advance, into a notice. The handler reads the programme once, records the step, picks the text
 * and then shows the notice or leaves it pending while frozen. The text has to be set before Show,
 * which measures it to find how far to slide.
 */
#include "game/quests/notices/monthly_tasks_notice.h"

#include <utility>

#include "base/text.h"
#include "engine/device.h"
#include "game/database/monthly_queries.h"
#include "game/ports/events.h"
#include "game/ports/quests.h"
#include "game/runtime/cmn.h"
#include "game/ui/framework.h"

namespace curio::quests {
namespace {

constexpr double kWidth = 364;
constexpr double kTextMargin = 110;
constexpr double kNotchOverlap = 22;
constexpr Seconds kStayTime = 3;
constexpr int kMilestoneStep = 10;
constexpr int kLastMilestone = 30;

// True for 10, 20 and 30 only. Zero is ruled out explicitly, since it also divides by ten.
bool IsMilestone(int task) { return task > 0 && task <= kLastMilestone && task % kMilestoneStep == 0; }

bool IsAdvance(std::string_view state) { return state == "MQS_TaskComplete" || state == "MQS_StartedProgress"; }

// Counted from 1.
int CurrentTask(const Value& programme) { return programme["current_task"].Int() + 1; }

}  // namespace

void MonthlyTasksNotice::Init() {
  slide_.Init(kWidth, cmn().GetScreenSize().h - kGameField.h * cmn().GetInterfaceScale(), [this] { Click(); });
  frozen_ = pending_ = false;
  announced_.clear();

  auto& operations = Int<QuestOperations>();
  operations.PanelMonthlyTasksShow = [this] { Show(); };
  operations.PanelMonthlyTasksHide = [this] { slide_.Hide(); };
  operations.PanelMonthlyTasksFreeze = [this] { Freeze(); };
  operations.PanelMonthlyTasksUnFreeze = [this] { UnFreeze(); };
  SubscribeToMessage("Event_MonthlyQuest_StateChanged", &MonthlyTasksNotice::Handle_Event_MonthlyQuest_StateChanged);
}

void MonthlyTasksNotice::Handle_Event_MonthlyQuest_StateChanged(const Value& params) {
  const std::string state = params["state"].Text();
  const Value programme = database().monthly().GetMonthlyQuests();
  WriteStateMQ(state, programme);
  // A dropped programme has been recorded by now, but it is not announced.
  if (state != "MQS_Started" && !IsAdvance(state)) return;

  const char* text = IsAdvance(state) ? "str_int_monthly_tasks_progress" : "str_int_monthly_tasks_new";
  if (IsRewardUnlock(state, programme)) text = "str_int_monthly_tasks_completed";
  Find("txt_int_panel_monthly_tasks_message").SetText(text);
  if (frozen_) {
    pending_ = true;
  } else {
    Show();
  }
}

void MonthlyTasksNotice::WriteStateMQ(std::string_view state, const Value& programme) {
  const int task = CurrentTask(programme);
  std::string mark;
  if (state == "MQS_Started") mark = "started";
  if (state == "MQS_Drop") mark = "drop";
  // A current_task of 19 is task 20 and gives "reward_2".
  if (IsAdvance(state) && IsMilestone(task)) mark = Concat("reward_", task / kMilestoneStep);
  if (!mark.empty() && programme.Has("name")) {
    database().monthly().SetMonthlyQuestState(ToLower(programme["name"].Text()), mark);
  }
}

bool MonthlyTasksNotice::IsRewardUnlock(std::string_view state, const Value& programme) {
  const int task = CurrentTask(programme);
  const int passed = task - 1;
  // Catches a milestone that went by without a notice: at task 11, task 10 is looked up in
  // announced_ and then at index 9 of the list. IsMilestone comes first and keeps the index from
  // going below zero.
  const bool left_behind = state == "MQS_StartedProgress" && IsMilestone(passed) && !announced_.contains(passed) &&
                           !programme["tasks"].At(passed - 1)["reward_recieved"].Flag();
  const bool unlocked = left_behind || (IsAdvance(state) && IsMilestone(task));
  // Asking changes the answer to later calls, so call this once per message.
  if (unlocked) announced_.insert(task);
  return unlocked;
}

void MonthlyTasksNotice::Show() {
  const double scale = cmn().GetInterfaceScale();
  // A text 150 wide at scale 1 moves the panel by 260 of its 364, and the rest stays beyond the
  // edge.
  double distance = (Find("txt_int_panel_monthly_tasks_message").DrawnWidth() + kTextMargin) * scale;
  if (device().IsIphoneX()) distance += framework().GetPhoneX_monobrov().h - kNotchOverlap * scale;
  slide_.Show(distance, kStayTime);
}

void MonthlyTasksNotice::Click() {
  const auto& events = Int<EventOperations>();
  if (!events.IsDialogMonthlyTasksShowed()) events.DialogMonthlyTasksShow();
}

void MonthlyTasksNotice::Freeze() {
  frozen_ = true;
  // Must come before Hide, which clears the shown flag. An earlier pending notice survives a
  // second freeze.
  pending_ = pending_ || slide_.IsShown();
  slide_.Hide(/*force=*/true);
}

void MonthlyTasksNotice::UnFreeze() {
  frozen_ = false;
  if (std::exchange(pending_, false)) Show();
}

}  // namespace curio::quests
