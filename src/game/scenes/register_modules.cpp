#include "game/scenes/register_modules.h"

#include "game/runtime/catalog.h"
#include "game/scenes/play/ho_play.h"
#include "game/scenes/play/panels/play_clock.h"
#include "game/scenes/play/panels/score_panel.h"
#include "game/scenes/play/panels/task_panel.h"
#include "game/scenes/play/tools/tools_panel.h"

namespace curio::scenes {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<HoPlay>("int_ho");
  catalog.AddInterface<PlayClock>("int_ho_timer");
  catalog.AddInterface<ScorePanel>("int_ho_panelscore");
  catalog.AddInterface<TaskPanel>("int_taskpanel");
  catalog.AddInterface<ToolsPanel>("int_toolspanel");
}

}  // namespace curio::scenes
