#include "game/events/register_modules.h"

namespace curio::events {

void RegisterModules(Catalog& /*catalog*/) {}

}  // namespace curio::events
