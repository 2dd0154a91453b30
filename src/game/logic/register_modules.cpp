/*
 * Adds the logic module to a catalog under the path and name that LogicModule itself declares.
 */
#include "game/logic/register_modules.h"

#include "game/logic/logic_module.h"
#include "game/runtime/catalog.h"

namespace curio::logic {

void RegisterModules(Catalog& catalog) {
  catalog.Add<LogicModule>(std::string(LogicModule::kPath), std::string(LogicModule::kName));
}

}  // namespace curio::logic
