/*
 * Declares the function that adds the dialogs to a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::boxes {

void RegisterModules(Catalog& catalog);

}  // namespace curio::boxes
