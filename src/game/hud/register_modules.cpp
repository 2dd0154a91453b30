#include "game/hud/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::hud {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::hud
