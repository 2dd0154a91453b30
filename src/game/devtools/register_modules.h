/*
 * Declares the call that adds the developer modules to a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::devtools {

void RegisterModules(Catalog& catalog);

}  // namespace curio::devtools
