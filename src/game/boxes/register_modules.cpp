#include "game/boxes/register_modules.h"

#include "game/boxes/common/common_dialog.h"
#include "game/runtime/catalog.h"

namespace curio::boxes {

void RegisterModules(Catalog& catalog) { catalog.AddInterface<CommonDialog>("int_dialog_common"); }

}  // namespace curio::boxes
