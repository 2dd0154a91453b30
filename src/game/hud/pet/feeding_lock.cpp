/*
 * Blocks the screen, the listed controls, the window queue and the monthly-task panel as one step,
 * and gives them back in two. Take comes first, then ReleaseScreen and ReleaseControls; no state
 * is kept here, so callers must pair the calls themselves.
 */
#include "game/hud/pet/feeding_lock.h"

#include "game/ports/quests.h"
#include "game/runtime/cmn.h"
#include "game/ui/controls.h"
#include "game/ui/dialogs.h"
#include "game/ui/window_queue.h"

namespace curio::hud {
namespace {

constexpr std::string_view kLockedControls[] = {"int_panel_top",        "int_panel_quests",      "int_button_mtg",
                                                "int_button_inventory", "int_button_laboratory", "int_button_social"};

}  // namespace

void FeedingLock::Take() const {
  dialogs().UniversalBlockerActivate(true);
  HoldControls(true);
  Int<QuestOperations>().PanelMonthlyTasksFreeze();
}

void FeedingLock::ReleaseScreen() const {
  Int<QuestOperations>().PanelMonthlyTasksUnFreeze();
  dialogs().UniversalBlockerActivate(false);
}

void FeedingLock::ReleaseControls() const {
  HoldControls(false);
  // HoldControls has just unfrozen the queue, so a window that waited can come out now.
  window_queue().ShowWindowFromQueue();
}

void FeedingLock::HoldControls(bool held) const {
  for (const std::string_view control : kLockedControls) controls().ControlSetInput(control, !held);
  window_queue().FreezeWindowQueue(held);
  cmn().log().DbgLog(Concat("[int_pet] window queue frozen: ", held ? "true" : "false"));
}

}  // namespace curio::hud
