#include "game/ui/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::ui {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::ui
