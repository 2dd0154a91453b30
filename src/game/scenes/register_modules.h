/*
 * Declares the one call that enters the scene interfaces in a Catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::scenes {

void RegisterModules(Catalog& catalog);

}  // namespace curio::scenes
