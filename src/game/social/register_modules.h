/*
 * Declares the call that adds the social dialogs to a catalog.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::social {

void RegisterModules(Catalog& catalog);

}  // namespace curio::social
