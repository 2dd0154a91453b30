#include "game/collections/register_modules.h"

namespace curio::collections {

void RegisterModules(Catalog& /*catalog*/) {}

}  // namespace curio::collections
