/*
 * Declares the call that enters the quest modules in a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::quests {

void RegisterModules(Catalog& catalog);

}  // namespace curio::quests
