#include "game/models/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::models {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::models
