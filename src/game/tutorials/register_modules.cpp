#include "game/tutorials/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::tutorials {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::tutorials
