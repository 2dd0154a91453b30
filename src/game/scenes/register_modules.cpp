/*
 * Binds the interface name of each scene panel and dialog to the class that runs it, by filling
 * the catalog it is given. The names are plain strings, so the compiler cannot notice when one
 * differs from the name used elsewhere: ResultDialog, for one, passes the same "int_dialog_ho" to
 * its base class. A renamed interface therefore has to be changed in both places.
 */
#include "game/scenes/register_modules.h"

#include "game/runtime/catalog.h"
#include "game/scenes/play/ho_play.h"
#include "game/scenes/play/panels/play_clock.h"
#include "game/scenes/play/panels/score_panel.h"
#include "game/scenes/play/panels/task_panel.h"
#include "game/scenes/play/tools/tools_panel.h"
#include "game/scenes/results/result_dialog.h"
#include "game/scenes/results/scene_level_up_dialog.h"
#include "game/scenes/results/tournament_result_dialog.h"
#include "game/scenes/scene_info_dialog.h"
#include "game/scenes/set_dialog.h"
#include "game/scenes/zones/zone_dialog.h"

namespace curio::scenes {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<HoPlay>("int_ho");
  catalog.AddInterface<PlayClock>("int_ho_timer");
  catalog.AddInterface<ScorePanel>("int_ho_panelscore");
  catalog.AddInterface<TaskPanel>("int_taskpanel");
  catalog.AddInterface<ToolsPanel>("int_toolspanel");
  catalog.AddInterface<SceneInfoDialog>("int_ho_dialog_info");
  catalog.AddInterface<ResultDialog>("int_dialog_ho");
  catalog.AddInterface<SceneLevelUpDialog>("int_dialog_levelup_ho");
  catalog.AddInterface<TournamentResultDialog>("int_dialog_ho_tourney");
  catalog.AddInterface<SetDialog>("int_dialog_mtg");
  catalog.AddInterface<ZoneDialog>("int_dialog_zz");
}

}  // namespace curio::scenes
