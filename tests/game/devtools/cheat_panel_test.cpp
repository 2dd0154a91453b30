/*
 * Drives the cheat panel in a full game by pressing its controls and sending key codes, then
 * checks the result in the player's records, in the core's state or in the requests sent. StartAs
 * sets the developer flag before the game starts, and without that flag the panel's button is
 * absent and the core refuses the requests. Scene and quest cheats work on what is open at that
 * moment, so those tests first enter a scene or announce a quest dialog.
 */
#include "core/economy/profile.h"
#include "core/map/map_objects.h"
#include "core/quests/quests.h"
#include "engine/device.h"
#include "engine/documents/documents.h"
#include "game/devtools/cheat_entries.h"
#include "game/devtools/cheat_panel_fixture.h"
#include "game/logic/logic.h"
#include "game/logic/map/scene_entry.h"
#include "game/ports/devtools.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio::test {
namespace {

TEST_F(CheatPanelTest, OutsideADeveloperRunNothingIsWiredAndTheCoreRefusesEveryCheat) {
  StartAs(false);
  EXPECT_FALSE(Send("Request_Logic_IsCheatsEnabled")["result"].Flag());
  EXPECT_FALSE(IsShown("btn_cheater"));
  const int coins = CountOf("coin");
  // Both ways in are tried, the hot key and a direct request to the core, and neither may change
  // the count taken above.
  Key(kKeyC);
  EXPECT_FALSE(Send("Request_Logic_CheatGetCoins", Record{{"count", 1000}})["result"].Flag());
  EXPECT_EQ(CountOf("coin"), coins);
}

TEST_F(CheatPanelTest, ThePanelFoldsAndItsButtonsAndKeysGrantThroughTheCore) {
  StartAs(true);
  EXPECT_FALSE(IsShown("obj_cheater"));
  Press("btn_cheater");
  EXPECT_TRUE(IsShown("obj_cheater"));
  const int coins = CountOf("coin");
  const int diamonds = CountOf("diamond");
  // Coins are granted twice, by button and by key, at 1000 each, hence the 2000 below.
  Press("btn_cheater_coin");
  Key(kKeyC);
  Press("btn_cheater_diamond");
  Press("btn_cheater_postcard");
  Press("btn_cheater_medallionpet");
  EXPECT_EQ(CountOf("coin"), coins + 2000);
  EXPECT_EQ(CountOf("diamond"), diamonds + 100);
  EXPECT_EQ(CountOf("postcard"), 10);
  EXPECT_EQ(CountOf("medallion_pet"), 10);
  Press("btn_cheater");
  EXPECT_FALSE(IsShown("obj_cheater"));
}

TEST_F(CheatPanelTest, WAndLWinTheRunningSceneRaisingItsLevelWithL) {
  StartAs(true);
  Core<core::MapObjects>().SetState("ho_carriage", MapObjectState::kOwned);
  LogicOf(context()).scene_entry().GotoHo("ho_carriage");
  player.Wait(1.5);
  ASSERT_TRUE(IsShown("btn_cheater_ho"));
  EXPECT_EQ(TextOf("txt_cheater_ho_mode_next"), "Next mode: default");
  // The level is read before the key is pressed, because L raises it by one as it wins. The
  // scene's level is separate from the player's, which stays 0.
  const int level = Query(DbQuery::Find("player/ho:name").Like("ho_carriage").Select("level")).Int();
  Key(kKeyL);
  ASSERT_TRUE(WaitForWindow("int_dialog_ho"));
  EXPECT_FALSE(IsShown("btn_cheater_ho"));
  EXPECT_EQ(Query(DbQuery::Find("player/ho:name").Like("ho_carriage").Select("level")).Int(), level + 1);
  EXPECT_EQ(Core<core::Profile>().Level(), 0);
}

TEST_F(CheatPanelTest, TheWinButtonWinsATournamentSceneForTheTournament) {
  StartAs(true);
  // The tournament has to be marked as current before its scene is entered.
  engine().documents().Upsert("social/current_tournament:setting", "state", Record{{"value", "current"}});
  LogicOf(context()).scene_entry().GotoHoTourney("tho_moonlitroad");
  player.Wait(1.5);
  OpenPanel();
  ASSERT_TRUE(IsShown("btn_cheater_ho"));
  Press("btn_cheater_ho");
  EXPECT_TRUE(WaitForWindow("int_dialog_ho_tourney"));
  EXPECT_GT(Query(DbQuery::Find("player/tournament_data:type").Like("score").Select("value")).Int(), 0);
}

TEST_F(CheatPanelTest, WCompletesTheQuestThatADialogShows) {
  // The quest asks for more gold than the player has, so only the cheat can complete it.
  content.Add("quests",
              List{Record{{"name", "dev_gold"},
                          {"tasks", List{Record{{"name", "t"}, {"type", "QTT_GetGold"}, {"count", 99999}}}}}});
  StartAs(true);
  Send("Event_Logic_QuestStartConfirmed", Record{{"name", "dev_gold"}});
  // The panel learns which quest is open from this event, without a real dialog.
  bus().CallInstantEventHandler("interface:quest_show", "dev_gold");
  EXPECT_TRUE(IsShown("btn_cheater_quest"));
  Key(kKeyW);
  EXPECT_EQ(Core<core::Quests>().State("dev_gold"), QuestState::kCompleted);
  EXPECT_FALSE(IsShown("btn_cheater_quest"));
  Key(kKeyW);  // nothing is open any more
  // The count is still 1, so the second W sent no request.
  EXPECT_EQ(Sent("Request_Logic_CheatCompleteQuest").size(), 1u);
}

TEST_F(CheatPanelTest, F1ResetsThePlayerToANewGame) {
  StartAs(true);
  GiveItem("feather", 3);
  Key(112);
  player.Wait(1);
  EXPECT_EQ(CountOf("feather"), 0);
  EXPECT_TRUE(Core<core::Profile>().Level() == 0);
}

}  // namespace
}  // namespace curio::test
