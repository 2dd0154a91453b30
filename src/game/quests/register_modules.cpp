/*
 * Enters the quest dialogs, panels and notices in the catalog, so that they can be found by path.
 * No module is built here: the catalog keeps a factory for each.
 */
#include "game/quests/register_modules.h"

#include "game/quests/daily/daily_quest_dialog.h"
#include "game/quests/daily/daily_quests_ring.h"
#include "game/quests/dialog/quest_dialog.h"
#include "game/quests/generated/generation_quest_dialog.h"
#include "game/quests/guide/raven_guide.h"
#include "game/quests/notices/mini_event_notice.h"
#include "game/quests/notices/monthly_tasks_notice.h"
#include "game/quests/panel/generated_quests_widget.h"
#include "game/quests/panel/quests_panel.h"
#include "game/runtime/catalog.h"

namespace curio::quests {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<QuestDialog>("int_dialog_quest");
  // The name also makes the path: this entry is found at
  // "assets/content/interface/mod_int_panel_quests", and QuestsPanel looks up its root object by
  // the same name.
  catalog.AddInterface<QuestsPanel>("int_panel_quests");
  catalog.AddInterface<RavenGuide>("int_guide");
  catalog.AddInterface<MonthlyTasksNotice>("int_panel_monthly_tasks");
  catalog.AddInterface<MiniEventNotice>("int_panel_minievent");
  catalog.AddInterface<GeneratedQuestsWidget>("int_generation_quests");
  catalog.AddInterface<DailyQuestsRing>("int_daily_quests");
  catalog.AddInterface<DailyQuestDialog>("int_dialog_daily_quest");
  catalog.AddInterface<GenerationQuestDialog>("int_dialog_generation_quest");
}

}  // namespace curio::quests
