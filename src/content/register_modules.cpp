#include "content/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::content {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::content
