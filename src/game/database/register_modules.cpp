#include "game/database/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::database {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::database
