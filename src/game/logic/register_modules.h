/*
 * Declares the one call that puts the logic module into a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::logic {

void RegisterModules(Catalog& catalog);

}  // namespace curio::logic
