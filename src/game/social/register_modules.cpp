#include "game/social/register_modules.h"

#include "game/runtime/catalog.h"

namespace curio::social {

void RegisterModules(Catalog& /*catalog*/) {}

}  // namespace curio::social
