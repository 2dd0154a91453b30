/*
 * Declares the call that adds the event dialogs to the catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::events {

void RegisterModules(Catalog& catalog);

}  // namespace curio::events
