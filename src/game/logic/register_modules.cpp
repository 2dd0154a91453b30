#include "game/logic/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::logic {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::logic
