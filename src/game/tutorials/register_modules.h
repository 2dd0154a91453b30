/*
 * Declares the call that enters the tutorial modules into a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::tutorials {

void RegisterModules(Catalog& catalog);

}  // namespace curio::tutorials
