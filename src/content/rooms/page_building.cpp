/*
 * Wires the two closing buttons of a plain building page, so that a tap on either hides the
 * building's dialog.
 */
#include "content/rooms/page_building.h"

#include "game/ports/hud.h"
#include "game/runtime/names.h"
#include "game/ui/taps.h"

namespace curio::content {

void PageBuilding::Init() {
  for (const char* button : {"_top_exit", "_bot_close"}) {
    taps().SetTapTrigger(Concat("btn_", name(), button),
                         [this] { Int<HudOperations>().BuildHide(GetObjectName(name())); });
  }
}

}  // namespace curio::content
