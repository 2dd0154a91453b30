/*
 * Drags keys onto the altar of the stone circle and follows the zone from purchase through
 * completion to its collected rewards. Most tests set the number of keys, open the dialog and act
 * as a player would; the last sends requests straight to the logic, without a window.
 */
#include "core/economy/economy.h"
#include "game/scenes/zones/zone_fixture.h"

namespace curio::test {
namespace {

class ZoneDialogTest : public AtCloseUps<GameTest> {
 protected:
  // The wait outlasts the completion, so rewards can be looked at right after it. It does not
  // check that the key was accepted, which lets a refused drop use it too.
  void TurnTheKey() {
    player.Drag(kKey, kAltar);
    player.Wait(4.2);
  }
  // Waits until the circle's close-up has left the screen.
  bool WaitForTheMap() {
    return player.WaitUntil([this] { return !Find("obj_zz_cromlech").IsOnScreen(); });
  }
};

TEST_F(ZoneDialogTest, TheKeyIsBoughtAndUsedAndTheRewardsAreCollectedOnce) {
  StartAtCircle(0);
  GiveItem("diamond", 20);
  const int coins = CountOf("coin");
  const auto& completed = Watch("interface:zz_complete");
  OpenCircle();
  EXPECT_FALSE(player.CanTap(kKey));
  // One missing key costs 15, which leaves 5 of the 20 diamonds.
  EXPECT_EQ(TextOf("txt_int_dialog_zz_bot_back_2_cost"), "15");

  player.Tap("btn_int_dialog_zz_bot_back_2_speedup");
  player.Wait(0.3);
  EXPECT_EQ(CountOf("diamond"), 5);
  EXPECT_EQ(TextOf("txt_int_dialog_zz_bot_back_2_count"), "1/1");
  EXPECT_FALSE(IsShown("btn_int_dialog_zz_bot_back_2_find"));

  TurnTheKey();
  EXPECT_EQ(completed, std::vector<Value>{"zz_cromlech"});
  EXPECT_EQ(CountOf("phoenixkey"), 0);
  const std::vector<Object> rewards = Find("obj_zz_cromlech_reward").Children();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_TRUE(player.CanTap(rewards[0].name()));
  // One tap on either reward collects both and closes the dialog. The exact counts and the two
  // events below would show a reward given twice.
  player.Tap(rewards[1].name());
  player.Wait(4);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(CountOf("moonstone"), 1);
  EXPECT_EQ(CountOf("coin"), coins + 120);
  EXPECT_EQ(Sent("Event_Logic_RewardAddComplete").size(), 2u);
}

TEST_F(ZoneDialogTest, TheBackKeyWaitsForTheCompletionAndThenCollects) {
  UseDevice("android");
  // One key for each of the two visits.
  StartAtCircle(2);
  for (int visit = 1; visit <= 2; ++visit) {
    OpenCircle();
    player.Drag(kKey, kAltar);
    // Pressed while the completion runs, this must do nothing: the window is still open 4 s later,
    // and only the next press collects and closes.
    player.PressBack();
    player.Wait(4);
    ASSERT_EQ(TopWindow(), "int_dialog_zz");
    player.PressBack();
    player.Wait(4);
    EXPECT_EQ(CountOf("moonstone"), visit);
  }
}

TEST_F(ZoneDialogTest, ADropIsRefusedBesideTheAltarAndWithoutAnUnlockedReward) {
  StartAtCircle(1);
  OpenCircle();
  // Carries the key past the altar; half a second later it is back in its place and can be taken
  // again.
  player.DragBy(kKey, {400, 0});
  player.Wait(0.5);
  EXPECT_TRUE(player.CanTap(kKey));
  player.Tap("btn_int_dialog_zz_top_exit");
  ASSERT_TRUE(WaitForTheMap());

  // With its reward locked the zone is refused before any request goes out, so the key stays with
  // the player.
  Core<core::Economy>().SetUnlocked("moonstone", false);
  OpenCircle();
  TurnTheKey();
  EXPECT_TRUE(player.CanTap(kKey));
  EXPECT_TRUE(Sent("Request_Logic_TryCompleteZZ").empty());
}

TEST_F(ZoneDialogTest, TwoItemsStandInTheOuterSlots) {
  // A skin of the zone with two required items, added before the game starts. The second has no
  // count, which is read as one.
  content.Add("map", List{Record{{"name", "zz_cromlech2"},
                                 {"type", "zz"},
                                 {"required_items", List{Record{{"name", "phoenixkey"}, {"count", 3}},
                                                         Record{{"name", "phoenixkey_twin"}}}}}});
  content.Add("items", List{Record{{"name", "phoenixkey_twin"}, {"res", List{"assets/content/items/phoenixkey"}}}});
  StartAtCircle(1);
  const auto& shown = Watch("interface:zz_show");
  Int<SceneOperations>().DialogZzShow("zz_cromlech2");
  player.Wait(1);
  TakeMisses();  // the pack has no painting of this skin
  // The event carries the zone's plain name, without the skin's 2.
  EXPECT_EQ(shown, std::vector<Value>{"zz_cromlech"});
  // Three keys are required and one is there: two missing at 15 each make 30.
  EXPECT_EQ(TextOf("txt_int_dialog_zz_bot_back_1_cost"), "30");
  EXPECT_FALSE(IsShown("obj_int_dialog_zz_bot_back_2"));
  EXPECT_EQ(TextOf("txt_int_dialog_zz_bot_back_3_count"), "0/1");
  EXPECT_FALSE(IsShown("btn_int_dialog_zz_bot_back_3_speedup")) << "it has no price";
}

TEST_F(ZoneDialogTest, APurchaseWithoutDiamondsChangesNothing) {
  StartAtCircle(0);
  GiveItem("diamond", 0);
  OpenCircle();
  player.Tap("btn_int_dialog_zz_bot_back_2_speedup");
  player.Wait(1);
  // With nothing to pay for the key, neither the player's count nor the slot's text may move.
  EXPECT_EQ(CountOf("phoenixkey"), 0);
  EXPECT_EQ(TextOf("txt_int_dialog_zz_bot_back_2_count"), "0/1");
}

TEST_F(ZoneDialogTest, ClosingWithThePanelOpenLeavesNothingBehind) {
  StartAtCircle(0);
  const auto& closed = Watch("zz_close");
  OpenCircle();
  player.Tap("btn_int_dialog_zz_top_info");
  player.Wait(1);
  EXPECT_TRUE(player.CanTap("obj_int_dialog_zz_info_list_moonstone"));
  // The find button closes the dialog while the info panel is still open, so the panel's objects
  // have to go along with the key.
  player.Tap("btn_int_dialog_zz_bot_back_2_find");
  ASSERT_TRUE(WaitForTheMap());
  EXPECT_EQ(closed.size(), 1u);
  EXPECT_FALSE(Find("obj_int_dialog_zz_info_list_moonstone").Exists());
  EXPECT_FALSE(Find(kKey).Exists());
}

TEST_F(ZoneDialogTest, TheCoreCompletesOnlyAnOwnedZoneWhoseItemsThePlayerHas) {
  StartAtCircle(0);
  const auto complete = [this](const char* zone) {
    return Send("Request_Logic_TryCompleteZZ", Record{{"zz_name", zone}})["result"].Flag();
  };
  // Refused in turn: an owned zone without its key, a scene that is no zone, and, once the key is
  // there, a zone that is available but not owned. The last check shows that a refusal takes no
  // key.
  EXPECT_FALSE(complete("zz_cromlech"));
  EXPECT_FALSE(complete("ho_carriage"));
  GiveItem("phoenixkey", 1);
  Core<core::MapObjects>().SetState("zz_cromlech", MapObjectState::kAvailable);
  EXPECT_FALSE(complete("zz_cromlech"));
  EXPECT_EQ(CountOf("phoenixkey"), 1);
}

}  // namespace
}  // namespace curio::test
