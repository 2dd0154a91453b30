#pragma once

#include <optional>
#include <string>

#include "game/ports/operation.h"

namespace curio {

// Each text is a display-string id or a finished text.
struct TourneyNotice {
  std::string header;
  std::string description;
};

// Mini events, monthly tasks and tournaments.
struct EventOperations : OperationGroup {
  Operation<void(bool is_old_event)> DialogMiniEventShow{this, "int_dialog_minievent", "DialogMiniEventShow"};
  Operation<void()> DialogMiniEventHide{this, "int_dialog_minievent", "DialogMiniEventHide"};
  Operation<bool()> IsDialogMiniEventShowed{this, "int_dialog_minievent", "IsDialogMiniEventShowed"};

  Operation<void()> DialogMonthlyTasksShow{this, "int_dialog_monthly_tasks", "DialogMonthlyTasksShow"};
  Operation<void()> DialogMonthlyTasksHide{this, "int_dialog_monthly_tasks", "DialogMonthlyTasksHide"};
  Operation<bool()> IsDialogMonthlyTasksShowed{this, "int_dialog_monthly_tasks", "IsDialogMonthlyTasksShowed"};
  Operation<bool()> MonthlyTasksHasRewardToGet{this, "int_dialog_monthly_tasks", "MonthlyTasksHasRewardToGet"};
  // The first cell of the grid whose day has not come.
  Operation<std::optional<std::string>()> MonthlyTasksGetLockedTaskObj{this, "int_dialog_monthly_tasks",
                                                                       "MonthlyTasksGetLockedTaskObj"};
  // Whether the last opening found a running programme; closing does not change it.
  Operation<bool()> MonthlyTasksShowed{this, "int_dialog_monthly_tasks", "MonthlyTasksShowed"};

  Operation<void()> DialogTourneywheelShow{this, "int_dialog_tourneywheel", "DialogTourneywheelShow"};
  Operation<bool()> DialogTourneywheelIsOpen{this, "int_dialog_tourneywheel", "DialogTourneywheelIsOpen"};
  // Unless forced, closing also completes the stage.
  Operation<void(bool force)> DialogTourneywheelHide{this, "int_dialog_tourneywheel", "DialogTourneywheelHide"};
  Operation<void(const TourneyNotice& data)> DialogTourneyInfoShow{this, "int_dialog_tourney_info",
                                                                   "DialogTourneyInfoShow"};
};

}  // namespace curio
