#include "game/scenes/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::scenes {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::scenes
