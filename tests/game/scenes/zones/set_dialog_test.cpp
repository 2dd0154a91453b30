/*
 * Opens the compass dialog from the map, mends the compass by dragging its needle, and checks what
 * closes the dialog, what opens it again and where the finished set leads.
 */
#include "game/logic/logic.h"
#include "game/logic/rewards/rewards.h"
#include "game/scenes/zones/zone_fixture.h"

namespace curio::test {
namespace {

using SetDialogTest = AtCloseUps<GameTest>;

TEST_F(SetDialogTest, TheMendedCompassYieldsTheKeysInTheCastleSquare) {
  StartFreePlay();
  for (const char* room : {"rm_castlegate", "rm_castlesquare"}) {
    Core<core::MapObjects>().SetState(room, MapObjectState::kOwned);
  }
  BeginCompass(1);
  OpenCompass();
  // Too short a drag to reach the place for the needle, so none is used up.
  player.DragBy(kNeedle, {60, 0});
  EXPECT_EQ(CountOf("compass_arrow"), 1);
  player.Drag(kNeedle, "obj_mtg_compass_arrow_apply");
  EXPECT_EQ(CountOf("compass_arrow"), 0);
  // The exit is barred while the mended compass has its moment; the dialog then closes by itself.
  EXPECT_FALSE(player.CanTap("btn_int_button_exit"));
  player.Wait(4);
  ASSERT_EQ(TopWindow(), "");

  player.TapWhenReady("btn_int_button_mtg");
  player.Wait(4);
  EXPECT_EQ(CurrentRoom(), "rm_castlesquare");
  LogicOf(context()).rewards().AutoLoot();
  EXPECT_EQ(CountOf("keyring"), 1);
}

TEST_F(SetDialogTest, ASecondHideAndAnUnknownSetAreIgnored) {
  StartFreePlay();
  BeginCompass(0);
  const auto& hidden = Watch("interface:mtg_hide");
  OpenCompass();
  EXPECT_FALSE(IsShown(kNeedle));
  player.Tap("btn_int_button_exit");
  // This call comes while the dialog is closing and the next one after it has gone. Neither may
  // raise a second mtg_hide.
  Int<SceneOperations>().DialogMTGHide();
  player.Wait(1);
  Int<SceneOperations>().DialogMTGHide();
  Int<SceneOperations>().DialogMTGShow("mtg_unknown");
  player.Wait(1);
  EXPECT_EQ(hidden, std::vector<Value>{"mtg_compass"});
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(SetDialogTest, TheCompassOpensAgainWhileItsLessonLasts) {
  // Completing the first quest makes way for the second, which requires it and stays open. While
  // it lasts the dialog returns after being hidden, and also after a restart.
  content.Replace("quests", List{Record{{"name", "lesson"}, {"hidden", true}},
                                 Record{{"name", "cls_mtg_compass"}, {"hidden", true}, {"requires", List{"lesson"}}}});
  StartFreePlay();
  BeginCompass(0);
  OpenCompass();
  Send("Command_Logic_TryCompleteQuest", Record{{"name", "lesson"}});
  Int<SceneOperations>().DialogMTGHide();
  player.Wait(1.5);
  EXPECT_EQ(TopWindow(), "int_dialog_mtg");

  Quit();
  StartGame();
  EXPECT_TRUE(WaitForWindow("int_dialog_mtg"));
}

}  // namespace
}  // namespace curio::test
