#pragma once

#include "game/ports/operation.h"

namespace curio {

// Mini events, monthly tasks and tournaments.
struct EventOperations : OperationGroup {
  Operation<void(bool is_old_event)> DialogMiniEventShow{this, "int_dialog_minievent", "DialogMiniEventShow"};
  Operation<bool()> IsDialogMiniEventShowed{this, "int_dialog_minievent", "IsDialogMiniEventShowed"};
  Operation<void()> DialogMonthlyTasksShow{this, "int_dialog_monthly_tasks", "DialogMonthlyTasksShow"};
  Operation<bool()> IsDialogMonthlyTasksShowed{this, "int_dialog_monthly_tasks", "IsDialogMonthlyTasksShowed"};
  Operation<bool()> DialogTourneywheelIsOpen{this, "int_dialog_tourneywheel", "DialogTourneywheelIsOpen"};
  // Unless forced, closing also completes the stage.
  Operation<void(bool force)> DialogTourneywheelHide{this, "int_dialog_tourneywheel", "DialogTourneywheelHide"};
};

}  // namespace curio
