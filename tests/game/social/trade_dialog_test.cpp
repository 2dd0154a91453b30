/*
 * Tests the trade dialog, where seasonal items are handed over for a reward. The fixture puts in
 * its own trade settings, so the numbers in the tests rest on them alone: 5 items for a
 * crystalball or 2 for a wand. A test starts the game, gives the player items, opens the dialog
 * and puts items in, then checks the labels, the commands sent to the game model and what the
 * player has left.
 */
#include <gmock/gmock.h>

#include "game/ports/social.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr char kTrade[] = "int_dialog_trade";
constexpr char kTradeButton[] = "btn_int_dialog_trade_bot_change";
constexpr char kCountLine[] = "txt_int_dialog_trade_mid_trade_count";

// The kind is the item's name, as in the settings below, and it forms part of the button's name.
std::string Add(std::string_view kind) { return Concat("btn_int_dialog_trade_", kind, "_add_button"); }
std::string Remove(std::string_view kind) { return Concat("btn_int_dialog_trade_", kind, "_remove_button"); }

class TradeDialogTest : public GameTest {
 protected:
  void SetUp() override {
    // Runs before the tests start the game, so that it starts with these settings. The order of
    // the items matters too: it is the order in which they are taken from the player.
    content.Replace("trade_item_kids",
                    List{Record{{"event", "halloween"},
                                {"items", List{"ghosthalloween", "ghosttrap", "spring_carrot"}},
                                {"item_to_trade", List{Record{{"name", "crystalball"}, {"trade_count_item", 5}},
                                                       Record{{"name", "wand"}, {"trade_count_item", 2}}}},
                                {"res_icon", List{"assets/content/interface/int_dialog_trade/kids_halloween"}},
                                {"trade_icon", List{"assets/content/interface/int_dialog_trade/trade_halloween"}}}});
  }
  void Open() {
    Int<SocialOperations>().DialogTradeShow("halloween");
    ASSERT_TRUE(WaitForWindow(kTrade));
    player.Wait(0.3);
  }
  void Put(std::string_view kind, int times) {
    for (int i = 0; i < times; ++i) player.Tap(Add(kind));
  }
  // One number for each change command, in the order sent; what is taken from the player is
  // negative.
  std::vector<int> TakenCounts() const {
    std::vector<int> counts;
    for (const Value& change : Sent("Command_GameModel_ChangeItemCount")) counts.push_back(change["count"].Int());
    return counts;
  }
};

TEST_F(TradeDialogTest, GivesOneOfTheOfferForEveryFiveHandedOver) {
  StartFreePlay();
  GiveItem("ghosthalloween", 3);
  GiveItem("ghosttrap", 8);
  Open();
  EXPECT_EQ(TextOf("txt_int_dialog_trade_lft_character_name"), "The Little Vampires");
  EXPECT_FALSE(IsShown(Remove("ghosttrap")));
  EXPECT_FALSE(player.CanTap(Add("spring_carrot"))) << "the player has none";
  EXPECT_EQ(TextOf("txt_int_dialog_trade_spring_carrot_count"), "0");
  // 3 and 1 make 4, one short of a trade, so the trade button stays dead.
  Put("ghosthalloween", 3);
  Put("ghosttrap", 1);
  EXPECT_EQ(TextOf(kCountLine), "Handed over: 4 of 5");
  EXPECT_FALSE(player.CanTap(kTradeButton));
  EXPECT_FALSE(player.CanTap(Add("ghosthalloween"))) << "all put in";
  Put("ghosttrap", 3);
  // With 3 more it is 7, which pays for one trade of 5 and leaves 2 over.
  EXPECT_EQ(TextOf(kCountLine), "7 given, 5 a trade");
  EXPECT_EQ(TextOf("txt_int_dialog_trade_exchange_crystalball_count"), "1");
  player.Tap(Remove("ghosttrap"));
  // The label shows what the player still holds: of 8 traps 4 were put in and 1 came back, which
  // leaves 5.
  EXPECT_EQ(TextOf("txt_int_dialog_trade_ghosttrap_count"), "5");

  const int balls = CountOf("crystalball");
  player.Tap(kTradeButton);
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_THAT(Sent("Command_GameModel_AddReward"), ElementsAre(Record{{"item", "crystalball"}, {"count", 1}}));
  // 6 are in, but one trade takes 5: all 3 of the first kind and 2 of the second. The sixth goes
  // back, so 6 of the 8 traps are left.
  EXPECT_THAT(TakenCounts(), ElementsAre(-3, -2)) << "the other of the season's items stay";
  EXPECT_EQ(CountOf("ghosttrap"), 6);
  // The reward falls on the map first, and the count rises after it has been picked up, hence the
  // long wait.
  player.Wait(26);
  EXPECT_EQ(CountOf("crystalball"), balls + 1) << "dropped on the map and picked up";
}

TEST_F(TradeDialogTest, ScrollingToAnotherOfferKeepsWhatWasPutIn) {
  StartFreePlay();
  GiveItem("ghosttrap", 5);
  Open();
  Put("ghosttrap", 5);
  EXPECT_EQ(TextOf("txt_int_dialog_trade_exchange_crystalball_count"), "1");
  player.Tap("obj_int_dialog_trade_mid_exchange_down_arrow");
  player.Wait(0.5);
  // The same 5 traps are now reckoned at 2 a trade: two wands for 4 of them, with 1 left over.
  EXPECT_EQ(TextOf(kCountLine), "5 given, 2 a trade");
  EXPECT_EQ(TextOf("txt_int_dialog_trade_exchange_wand_count"), "2");
  EXPECT_FALSE(IsShown("obj_int_dialog_trade_mid_tradeitems_lft_arrow")) << "three kinds fit";
  player.Tap(kTradeButton);
  player.Wait(0.5);
  EXPECT_THAT(Sent("Command_GameModel_AddReward"), ElementsAre(Record{{"item", "wand"}, {"count", 2}}));
  // The first kind gets a command with 0, as none of it was put in; the carrot, which comes after
  // the traps, gets no command.
  EXPECT_THAT(TakenCounts(), ElementsAre(0, -4)) << "a kind put in after the first counts, the first gives none";
  EXPECT_EQ(CountOf("ghosttrap"), 1);
}

TEST_F(TradeDialogTest, TheExitTradesNothingAndTheSocialScreenOffersTheTradeInTheSeason) {
  // The season is set before the start, and the trade button on the social screen is then awaited.
  UseSeason("halloween");
  BeforeStart([this] { SetLevel(11); });
  StartFreePlay();
  GiveItem("ghosttrap", 5);
  ASSERT_TRUE(player.TapWhenReady("btn_int_panel_buttons"));
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_social"));
  ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_social"; }));
  ASSERT_TRUE(player.TapWhenReady("btn_int_social_mid_tab_friends_trade"));
  ASSERT_TRUE(WaitForWindow(kTrade)) << "back on the map";
  Put("ghosttrap", 5);
  player.Tap("btn_int_dialog_trade_top_exit");
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  // Putting items in is a matter of the dialog alone: until the trade button is tapped, no command
  // goes out.
  EXPECT_TRUE(Sent("Command_GameModel_ChangeItemCount").empty());
  EXPECT_EQ(CountOf("ghosttrap"), 5);
}

}  // namespace
}  // namespace curio::test
