#include "game/settings/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::settings {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::settings
