/*
 * Declares the call that enters the heads-up display's modules into a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::hud {

void RegisterModules(Catalog& catalog);

}  // namespace curio::hud
