#include "game/shop/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::shop {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::shop
