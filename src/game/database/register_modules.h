/*
 * Declares the function that adds the database module to a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::database {

void RegisterModules(Catalog& catalog);

}  // namespace curio::database
