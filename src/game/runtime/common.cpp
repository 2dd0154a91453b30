/*
 * Loads the content's string tables and notes two events in flags that, once set, stay set.
 */
#include "game/runtime/common.h"

#include "engine/strings.h"

namespace curio {

void Common::Subscribe() {
  SubscribeDirectly("Event_FirstInstall", &Common::SetFirstInstall);
  SubscribeDirectly("Event_Logic_ModifierEnd", &Common::SetNeedCheckAmulet);
}

void Common::ApplicationInit() {
  strings().Load("assets/content/strings/strings_quests");
  strings().Load("assets/content/strings/strings_items");
  strings().Load("assets/content/strings/strings_slots");
}

void Common::SetNeedCheckAmulet() {
  need_check_amulet_ = true;
  // One event is enough for the flag, so listening stops until Subscribe is called again.
  UnsubscribeFromMessage("Event_Logic_ModifierEnd", &Common::SetNeedCheckAmulet);
}

}  // namespace curio
