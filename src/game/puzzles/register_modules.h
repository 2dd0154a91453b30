/*
 * Declares the one call that enters the puzzle dialogs in the catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::puzzles {

void RegisterModules(Catalog& catalog);

}  // namespace curio::puzzles
