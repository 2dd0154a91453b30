#include "game/events/register_modules.h"

#include "game/events/mini/mini_event_dialog.h"
#include "game/events/monthly/monthly_tasks_dialog.h"
#include "game/runtime/catalog.h"

namespace curio::events {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<MonthlyTasksDialog>("int_dialog_monthly_tasks");
  catalog.AddInterface<MiniEventDialog>("int_dialog_minievent");
}

}  // namespace curio::events
