#include "game/collections/register_modules.h"

#include "game/collections/amulet_replace_dialog.h"
#include "game/collections/amulets_dialog.h"
#include "game/runtime/catalog.h"

namespace curio::collections {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<AmuletsDialog>("int_dialog_amulets");
  catalog.AddInterface<AmuletReplaceDialog>("int_dialog_amreplace");
}

}  // namespace curio::collections
