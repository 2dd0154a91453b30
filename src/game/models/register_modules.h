/*
 * Declares the function that enters the models and controllers in a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::models {

void RegisterModules(Catalog& catalog);

}  // namespace curio::models
