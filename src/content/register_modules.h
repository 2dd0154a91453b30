/*
 * Declares the one call that enters the content's modules into a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::content {

void RegisterModules(Catalog& catalog);

}  // namespace curio::content
