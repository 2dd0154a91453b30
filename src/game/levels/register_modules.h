/*
 * Declares the call that fills a catalog with the level modules.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::levels {

void RegisterModules(Catalog& catalog);

}  // namespace curio::levels
