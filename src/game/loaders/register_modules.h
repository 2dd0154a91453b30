/*
 * Declares the call that adds the content loaders to a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::loaders {

void RegisterModules(Catalog& catalog);

}  // namespace curio::loaders
