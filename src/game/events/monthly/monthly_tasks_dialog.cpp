/*
 * Opens, builds and closes the grid of monthly tasks. Init publishes the operations that other
 * modules call; a show request is queued in the window, and Open then reloads the data, subscribes
 * to state changes, shows the grid and starts the countdown. A state change deletes the cells and,
 * while the programme runs, builds them again from fresh data. Hide asks the window to go, and
 * Close ends the subscription.
 */
#include "game/events/monthly/monthly_tasks_dialog.h"

#include <cmath>

#include "base/text.h"
#include "game/events/monthly/avatar_chooser.h"
#include "game/ports/boxes.h"
#include "game/ports/events.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/taps.h"

namespace curio::events {
namespace {

constexpr char kDialog[] = "int_dialog_monthly_tasks";
constexpr char kMid[] = "obj_int_dialog_monthly_tasks_mid";
constexpr char kTaskList[] = "obj_int_dialog_monthly_tasks_mid_task_list";
constexpr int kColumns = 8;
constexpr double kCellSize = 80;
constexpr int kStages[] = {10, 20, 30};

void ShowPart(const Object& part, bool shown) { part.SetActive(shown).SetVisible(shown).SetInput(shown); }

}  // namespace

void MonthlyTasksDialog::Init() {
  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  Find(kDialog).SetInputRect({-screen.w / 2 / scale, -screen.h / 2 / scale, screen.w / scale, screen.h / scale});
  shown_ = false;
  grid_shown_ = false;

  EventOperations& operations = Int<EventOperations>();
  operations.DialogMonthlyTasksShow = [this] { window_.Queue([this] { Open(); }); };
  operations.DialogMonthlyTasksHide = [this] { Hide(); };
  operations.IsDialogMonthlyTasksShowed = [this] { return shown_; };
  operations.MonthlyTasksHasRewardToGet = [this] { return MonthlyTasksHasRewardToGet(); };
  operations.MonthlyTasksGetLockedTaskObj = [this] { return first_locked_; };
  operations.MonthlyTasksShowed = [this] { return grid_shown_; };

  window_.Init([this] { Hide(); });
  taps().SetTapTrigger("btn_int_dialog_monthly_tasks_info", [this] {
    CommonDialogParams params;
    params.id_header = "str_int_monthly_tasks_info_header";
    params.id_description = "str_int_monthly_tasks_info_desc";
    Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", params);
  });

  data_.QuestData_Init();
  cells_.clear();
  grid_built_ = false;
  first_locked_.reset();
  popup_.Init([this] { QuestList_Update(); });
  rewards_.Init([this] { Hide(); },
                [this](const std::string& reward) {
                  if (auto* chooser = modules().Find<AvatarChooser>("int_dialog_avatars")) chooser->Show(reward);
                });
}

void MonthlyTasksDialog::Open() {
  shown_ = true;
  data_.QuestData_Init();
  // The end time is found from the programme's name, so the data must be loaded first.
  data_.ComputeEndTime();
  SubscribeToMessage("Event_MonthlyQuest_StateChanged", &MonthlyTasksDialog::OnStateChanged);
  QuestList_Show();
  countdown_.Start([this] { return data_.TimeLeft(); }, [this] { QuestList_NoQuestShow(); });
}

void MonthlyTasksDialog::QuestList_Show() {
  if (!data_.HasProgramme() || data_.TimeLeft() < 1) {
    QuestList_NoQuestShow();
    grid_shown_ = false;
    return;
  }
  // The window stack gives the root its input once the window has come.
  Find(kDialog).SetActive(true).SetVisible(true);
  ShowPart(Find(kMid), true);
  ShowPart(Find("obj_int_dialog_monthly_tasks_mid_no_quest"), false);
  grid_shown_ = true;
  bus().CallInstantEventHandler("interface:monthly_tasks_show");
  if (grid_built_) {
    // Cells from an earlier build may be out of date. QuestList_Update deletes them and calls this
    // method again, which then takes the other branch.
    QuestList_Update();
  } else {
    QuestList_Create();
  }
}

std::string MonthlyTasksDialog::Cell(int task) const {
  // Column first, then row, both from 1: task 11 ends in "_3_2", since 10 % 8 + 1 = 3 and 10 / 8 +
  // 1 = 2.
  return Concat("obj_int_dialog_monthly_tasks_mid_task_", (task - 1) % kColumns + 1, "_", (task - 1) / kColumns + 1);
}

void MonthlyTasksDialog::QuestList_Create() {
  first_locked_.reset();
  const int count = data_.TaskCount();
  // Leaves `grid_built_` false, so the next show tries to build again.
  if (count == 0) return;
  const int current = data_.Current();
  int progress = current - 1;

  for (int task = 1; task <= count; ++task) {
    const int column = (task - 1) % kColumns + 1;
    const int row = (task - 1) / kColumns + 1;
    const std::string cell = Cell(task);
    cells_.push_back(cell);

    // The kind names the model to clone. A day that has not come overrides the place in the list,
    // and a finished current task overrides both and adds itself to the progress.
    std::string kind = task < current ? "_complete" : task == current ? "_active" : "";
    if (data_.IsLocked(task)) {
      kind = "_locked";
      if (!first_locked_) first_locked_ = cell;
    }
    if (task == current && data_.IsTaskComplete()) {
      kind = "_complete";
      progress = current;
    }
    const std::string model = Concat("obj_int_dialog_monthly_tasks_mid_task", kind);
    const std::string suffix = Concat("_", column, "_", row);
    const Object clone = Find(model).Clone(suffix).AttachTo(kTaskList).Rename(cell);
    // The clone's parts carry the suffix too. The icon loses the kind from its name, so it can be
    // found by column and row alone, whatever the task's state.
    Find(Concat("spr_int_dialog_monthly_tasks_mid_task", kind, "_icon", suffix))
        .Rename(Concat("spr_int_dialog_monthly_tasks_mid_task_icon", suffix))
        .SetClip(data_.IconOf(task));
    Find(Concat("txt_int_dialog_monthly_tasks_mid_task", kind, "_number", suffix)).SetRawText(std::to_string(task));

    // Row 4 is centred by its own length: with 30 tasks it has 6 cells, from (1 - 3.5) * 80 = -200
    // to 200. Full rows run from -280 to 280.
    const double x = row == 4 ? (column - ((count - 24) / 2.0 + 0.5)) * kCellSize : (column - 4.5) * kCellSize;
    clone.SetPosition(x, (row - 2.5) * kCellSize).SetShown(true);
    if (task % 10 == 0) rewards_.RewardList_TryCreateReward(task);
    taps().SetTapTrigger(cell, [this, cell, task] { popup_.PopupInfo_Show(cell, task); });
  }

  // The first reward stage not yet passed: progress 10 gives 10, 11 gives 20. Above 30 it stays 0.
  int stage = 0;
  for (const int each : kStages) {
    if (each >= progress) {
      stage = each;
      break;
    }
  }
  rewards_.ProgressBar_Update(progress, count);
  rewards_.ProgressBar_SliderUpdate(progress, count, stage);
  rewards_.ProgressBar_MarkersSet();
  grid_built_ = true;
}

void MonthlyTasksDialog::QuestList_Update() {
  for (const std::string& cell : cells_) Find(cell).Delete();
  cells_.clear();
  // Must be cleared before QuestList_Show, which would otherwise call back here without end.
  grid_built_ = false;
  rewards_.RewardList_Delete();
  data_.QuestData_Init();
  QuestList_Show();
}

void MonthlyTasksDialog::QuestList_NoQuestShow() {
  const Object mid = Find(kMid);
  mid.SetActive(false).SetVisible(false).SetInput(false);
  Find(kDialog).SetVisible(false);
  CommonDialogParams params;
  params.id_header = "str_int_monthly_tasks_header";
  params.id_description = "str_int_monthly_tasks_mid_no_quest";
  notice_.Show(params, [this] { Hide(); });
}

void MonthlyTasksDialog::OnStateChanged() {
  popup_.PopupInfo_Hide(/*with_fade=*/true);
  countdown_.Tick();
  QuestList_Update();
}

void MonthlyTasksDialog::Hide() {
  // The window, the notice, the rewards and the published operation all lead here, so a call with
  // nothing shown or open must do nothing.
  if (!shown_ && !window_.IsOpen()) return;
  shown_ = false;
  window_.Hide([this] { Close(); });
  countdown_.Stop();
}

void MonthlyTasksDialog::Close() {
  UnsubscribeFromMessage("Event_MonthlyQuest_StateChanged", &MonthlyTasksDialog::OnStateChanged);
  popup_.PopupInfo_Hide(/*with_fade=*/false);
  countdown_.Stop();
  bus().CallEventHandler("interface:dialog_monthly_tasks_closed");
}

bool MonthlyTasksDialog::MonthlyTasksHasRewardToGet() {
  // Reloaded because the question can come while the dialog is closed and its copy is old.
  data_.QuestData_Init();
  for (int task = 1; task <= data_.TaskCount(); ++task) {
    // Nothing after the current task can be done, so the search ends there.
    if (task > data_.Current()) return false;
    if (data_.Task(task).Has("reward") && data_.IsDone(task)) return true;
  }
  return false;
}

}  // namespace curio::events
