#include "game/quests/register_modules.h"

#include "game/quests/dialog/quest_dialog.h"
#include "game/quests/guide/raven_guide.h"
#include "game/quests/panel/quests_panel.h"
#include "game/runtime/catalog.h"

namespace curio::quests {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<QuestDialog>("int_dialog_quest");
  catalog.AddInterface<QuestsPanel>("int_panel_quests");
  catalog.AddInterface<RavenGuide>("int_guide");
}

}  // namespace curio::quests
