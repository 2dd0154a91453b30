/*
 * Declares the one call that enters the interface's modules in a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::ui {

void RegisterModules(Catalog& catalog);

}  // namespace curio::ui
