/*
 * Declares the one entry point that registers the collection modules with a catalogue.
 */
#pragma once

namespace curio {
class Catalog;
}

namespace curio::collections {

void RegisterModules(Catalog& catalog);

}  // namespace curio::collections
