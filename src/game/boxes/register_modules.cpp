/*
 * Adds the four dialog modules to the catalog, each under the id of its interface. The item and
 * maintenance dialogs build their windows with the same id, so both must change together.
 */
#include "game/boxes/register_modules.h"

#include "game/boxes/common/common_dialog.h"
#include "game/boxes/item_dialog.h"
#include "game/boxes/maintenance_notice.h"
#include "game/boxes/speech_box.h"
#include "game/runtime/catalog.h"

namespace curio::boxes {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<CommonDialog>("int_dialog_common");
  catalog.AddInterface<ItemDialog>("int_dialog_item");
  catalog.AddInterface<MaintenanceNotice>("int_dialog_app_maintenance");
  catalog.AddInterface<SpeechBox>("int_dialog_character");
}

}  // namespace curio::boxes
