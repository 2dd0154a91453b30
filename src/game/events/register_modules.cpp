/*
 * Adds the event dialogs to the catalog, each under the name of its interface object. Lookups use
 * the same string: MonthlyTasksDialog finds the AvatarChooser as "int_dialog_avatars", so a name
 * changed here must change there too.
 */
#include "game/events/register_modules.h"

#include "game/events/mini/mini_event_dialog.h"
#include "game/events/monthly/avatar_chooser.h"
#include "game/events/monthly/monthly_tasks_dialog.h"
#include "game/events/tourney/tourney_info_dialog.h"
#include "game/events/tourney/tourney_wheel_dialog.h"
#include "game/runtime/catalog.h"

namespace curio::events {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<MonthlyTasksDialog>("int_dialog_monthly_tasks");
  catalog.AddInterface<MiniEventDialog>("int_dialog_minievent");
  catalog.AddInterface<AvatarChooser>("int_dialog_avatars");
  catalog.AddInterface<TourneyWheelDialog>("int_dialog_tourneywheel");
  catalog.AddInterface<TourneyInfoDialog>("int_dialog_tourney_info");
}

}  // namespace curio::events
