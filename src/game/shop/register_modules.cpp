#include "game/shop/register_modules.h"

#include "game/runtime/catalog.h"
#include "game/shop/level_up_dialog.h"

namespace curio::shop {

void RegisterModules(Catalog& catalog) { catalog.AddInterface<LevelUpDialog>("int_dialog_levelup"); }

}  // namespace curio::shop
