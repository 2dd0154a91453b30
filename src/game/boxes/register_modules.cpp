#include "game/boxes/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::boxes {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::boxes
