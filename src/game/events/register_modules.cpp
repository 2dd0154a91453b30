#include "game/events/register_modules.h"

#include "game/events/monthly/monthly_tasks_dialog.h"
#include "game/runtime/catalog.h"

namespace curio::events {

void RegisterModules(Catalog& catalog) { catalog.AddInterface<MonthlyTasksDialog>("int_dialog_monthly_tasks"); }

}  // namespace curio::events
