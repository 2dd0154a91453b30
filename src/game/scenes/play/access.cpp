/*
 * Finds the modules of a play by registered name and type, anew at each call.
 */
#include "game/scenes/play/access.h"

#include "game/runtime/modules.h"
#include "game/scenes/play/ho_play.h"
#include "game/scenes/play/panels/play_clock.h"
#include "game/scenes/play/panels/score_panel.h"
#include "game/scenes/play/panels/task_panel.h"
#include "game/scenes/play/tools/tools_panel.h"

namespace curio::scenes {

// Find answers null for a module that is not loaded or has another type, so each accessor here
// requires that its module is already registered.
HoPlay& HoPlayOf(Context& context) { return *context.modules().Find<HoPlay>("int_ho"); }
PlayClock& PlayClockOf(Context& context) { return *context.modules().Find<PlayClock>("int_ho_timer"); }
ScorePanel& ScorePanelOf(Context& context) { return *context.modules().Find<ScorePanel>("int_ho_panelscore"); }
TaskPanel& TaskPanelOf(Context& context) { return *context.modules().Find<TaskPanel>("int_taskpanel"); }
ToolsPanel& ToolsPanelOf(Context& context) { return *context.modules().Find<ToolsPanel>("int_toolspanel"); }

}  // namespace curio::scenes
