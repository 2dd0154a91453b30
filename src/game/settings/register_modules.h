/*
 * Declares the one call that enters the settings dialogs in a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::settings {

void RegisterModules(Catalog& catalog);

}  // namespace curio::settings
