/*
 * Enters the tutorials' overlay control and their engine into the catalog.
 */
#include "game/tutorials/register_modules.h"

#include "game/runtime/catalog.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/overlay/overlay_control.h"

namespace curio::tutorials {

void RegisterModules(Catalog& catalog) {
  // The same name is that of the root object which UnkeyedOverlay fades.
  catalog.AddInterface<OverlayControl>("int_tutorial");
  catalog.Add<TutorialEngine>("assets/content/levels/common/mod_tutorial", "tutorial");
}

}  // namespace curio::tutorials
