/*
 * Brings the developer tools into set states and takes a named snapshot of each: the cheat panel,
 * its log and the review field. The fixture sets the device's developer flag before it starts free
 * play, so the game starts with the flag on. Tests then drive the tools by taps, typed text, sent
 * key events or the cheater port.
 */
#include "core/map/map_objects.h"
#include "engine/device.h"
#include "game/logic/logic.h"
#include "game/logic/map/scene_entry.h"
#include "game/ports/devtools.h"
#include "game/ports/quests.h"
#include "game/runtime/modules.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class DevtoolsGallery : public Gallery {
 protected:
  DevtoolsGallery() {
    setup.engine.device.developer = true;
    StartFreePlay();
  }
  // Sends the key as a game event, not through the player's keyboard, and waits briefly so that
  // what it opens is there for the next tap.
  void Key(int code) {
    Send("Event_Logic_CheatKeyPressed", Record{{"key", code}});
    player.Wait(0.1);
  }
  void EnterScene() {
    Core<core::MapObjects>().SetState("ho_carriage", MapObjectState::kOwned);
    LogicOf(context()).scene_entry().GotoHo("ho_carriage");
    player.Wait(1.5);
    player.TapAt({512, 384});  // the popup that names the modification
    player.Wait(0.5);
  }
};

TEST_F(DevtoolsGallery, CheatPanelFoldedInAScene) {
  EnterScene();
  // Both scene shots report the same fixed count, so the figure does not vary from run to run.
  engine().device().ReportDrawCalls(212);
  Snap("cheat_panel_folded");
}

TEST_F(DevtoolsGallery, CheatPanelOpenInAScene) {
  EnterScene();
  engine().device().ReportDrawCalls(212);
  player.Tap("btn_cheater");
  player.Wait(1.2);
  Snap("cheat_panel_open");
}

TEST_F(DevtoolsGallery, CheatPanelWithALongItemName) {
  player.Tap("btn_cheater");
  player.Wait(1.2);
  player.Tap("obj_cheater_items_name");
  player.Type("amulet_ghost_cooldown_cancel 1");
  player.Wait(0.5);
  Snap("cheat_panel_long_item");
}

TEST_F(DevtoolsGallery, CheatPanelOpenOverADialog) {
  player.Tap("btn_cheater");
  context().modules().Find<CheaterPort>("cheater")->AddBtnIncrease("gallery", "", {}, {30, 0}, 1);
  Int<QuestOperations>().DialogQuestShow("qst_guide_1", false);
  player.Wait(1.2);
  Snap("cheat_panel_dialog");
}

TEST_F(DevtoolsGallery, CheatLog) {
  auto* cheater = context().modules().Find<CheaterPort>("cheater");
  for (const char* line : {"[database.Init]", "Rebalance v.2", "room rm_intersection opened", "coins 500 -> 1500",
                           "quest qst_guide_1 started", "scene ho_carriage won in 41 s"}) {
    cheater->LogTrace(line);
  }
  player.Tap("btn_cheater");
  player.Tap("btn_cheater_log");
  player.Wait(0.5);
  Snap("cheat_log");
}

TEST_F(DevtoolsGallery, ReviewFieldWithTwoMarks) {
  Key(123);
  player.TapAt({300, 420});
  player.Type("The lamp's glow is cut off here");
  // Enter must commit the first note before the second tap, because a tap made while a note is
  // being typed places no mark.
  player.PressEnter();
  player.TapAt({760, 250});
  player.Type("Tower window: too bright");
  player.PressEnter();
  player.Wait(0.7);
  Snap("review_field");
}

}  // namespace
}  // namespace curio::test
