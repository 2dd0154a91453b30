#include "game/loaders/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::loaders {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::loaders
