/*
 * Declares the one call that enters the shop's modules in a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::shop {

void RegisterModules(Catalog& catalog);

}  // namespace curio::shop
