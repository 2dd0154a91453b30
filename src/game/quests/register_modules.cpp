#include "game/quests/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::quests {

void RegisterModules([[maybe_unused]] Catalog& catalog) {}

}  // namespace curio::quests
