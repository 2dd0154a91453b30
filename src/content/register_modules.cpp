#include "content/register_modules.h"

#include "content/screens/plain_screen.h"
#include "game/runtime/catalog.h"

namespace curio::content {

void RegisterModules(Catalog& catalog) { PlainScreen::Register(catalog); }

}  // namespace curio::content
