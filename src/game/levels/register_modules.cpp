#include "game/levels/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::levels {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::levels
