/*
 * Tests the dialogs for sending a gift and an item, both opened directly through SocialOperations
 * and reached from the social screen as a player would. Direct opening lets a test pass its own
 * accept and reject actions and count their calls; the way through the social screen checks the
 * real effect on the player's items and diamonds. Stats and feature events are sent by hand to see
 * how an open dialog follows them.
 */
#include <gmock/gmock.h>

#include "engine/packets.h"
#include "game/ports/social.h"
#include "game/ui/windows.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kGift[] = "int_dialog_send_gift";
constexpr char kItem[] = "int_dialog_send_item";
constexpr char kGiftButton[] = "btn_int_dialog_send_gift_bot_close";
constexpr char kDiamondButton[] = "btn_int_dialog_send_item_bot_close_diamond";
constexpr char kCoinButton[] = "btn_int_dialog_send_item_bot_close_coin";
constexpr char kCoins[] = "txt_int_dialog_send_item_mid_price_gold_count";
constexpr char kDiamonds[] = "txt_int_dialog_send_item_mid_price_diamonds_count";

class SendDialogsTest : public GameTest {
 protected:
  // Goes through the buttons panel. The tests that call it set level 11 before the start.
  void OpenSocial() {
    ASSERT_TRUE(player.TapWhenReady("btn_int_panel_buttons"));
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_social"));
    ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_social"; }));
    player.Wait(0.5);
  }
  // Both actions may be left out; an empty one is handed on as it is.
  void ShowItem(std::string_view item, Action accept = {}, Action reject = {}) {
    Int<SocialOperations>().DialogSendItemShow(std::string(item), std::move(accept), std::move(reject));
    ASSERT_TRUE(WaitForWindow(kItem));
  }
};

TEST_F(SendDialogsTest, AGiftIsSentToTheChosenFriendOnceADay) {
  BeforeStart([this] { SetLevel(11); });
  StartFreePlay();
  // One gift is just enough for the first sending, so the second has to be priced in diamonds.
  GiveItem("gift", 1);
  OpenSocial();
  ASSERT_TRUE(player.Tap("btn_int_social_mid_tab_friends_gift"));
  ASSERT_TRUE(WaitForWindow(kGift));
  EXPECT_EQ(TextOf("txt_int_dialog_send_gift_mid_price_gift_count"), "1");
  EXPECT_EQ(TextOf("txt_int_dialog_send_gift_bot_close_count"), "1");
  // The icon's scale tells the two currencies apart: 0.5 for the gift, 1 for the diamond below.
  EXPECT_DOUBLE_EQ(Find("spr_int_dialog_send_gift_bot_close_icon").scale().x, 0.5);
  player.Tap(kGiftButton);
  player.Wait(0.5);
  EXPECT_EQ(CountOf("gift"), 0);
  EXPECT_EQ(TopWindow(), "");

  const int diamonds = CountOf("diamond");
  ASSERT_TRUE(player.Tap("btn_int_social_mid_tab_friends_gift"));
  ASSERT_TRUE(WaitForWindow(kGift));
  EXPECT_EQ(TextOf("txt_int_dialog_send_gift_bot_close_count"), "2") << "in diamonds, with no gift left";
  EXPECT_DOUBLE_EQ(Find("spr_int_dialog_send_gift_bot_close_icon").scale().x, 1);
  player.Tap(kGiftButton);
  // The same friend already had a gift today, so a message comes up and the 2 diamonds are not
  // taken.
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information")) << "one gift a day for a friend";
  EXPECT_EQ(CountOf("diamond"), diamonds);
}

TEST_F(SendDialogsTest, TheGiftCountFollowsTheStatsAndAGivenRejectTakesTheExitButton) {
  StartFreePlay();
  int rejected = 0;
  // The price is above a thousand to show the separator. The accept action is empty while the
  // reject one is set, so the two buttons can be told apart below.
  Int<SocialOperations>().DialogSendGiftShow({"diamond", 1500}, {}, [&] { ++rejected; });
  ASSERT_TRUE(WaitForWindow(kGift));
  EXPECT_EQ(TextOf("txt_int_dialog_send_gift_bot_close_count"), "1,500");
  EXPECT_EQ(TextOf("txt_int_dialog_send_gift_mid_price_gift_count"), "0");
  GiveItem("gift", 3);
  // The event names coins alone, yet the gift count goes from 0 to 3: it is read afresh from the
  // player's items, not from the event.
  Send("Event_Logic_PlayerStatsChanged", Record{{"coins", CountOf("coin")}});
  EXPECT_EQ(TextOf("txt_int_dialog_send_gift_mid_price_gift_count"), "3");
  player.Tap("btn_int_dialog_send_gift_top_exit");
  player.Wait(0.5);
  // A given reject action replaces the closing, so the window is still open after it has run.
  EXPECT_EQ(rejected, 1);
  EXPECT_EQ(TopWindow(), kGift) << "the opener's action did not close it";
  player.Tap(kGiftButton);
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "") << "without an accept action the button closes";
}

TEST_F(SendDialogsTest, CoinsAreOfferedAtTheDiamondPriceTimesTheSettingForItemsThatAllowIt) {
  // Priced in diamonds like the wand, but it gets no coin button even with the feature on. It is
  // added before the start, so that it is among the items the game begins with.
  content.Add("items", List{Record{{"name", "egg_blue"},
                                   {"type", "IT_Null"},
                                   {"res", List{"assets/content/items/wand"}},
                                   {"price", Record{{"currency", "diamond"}, {"count", 5}}}}});
  BeforeStart([this] { engine().packets().SetFeature("send_item_for_coin", true); });
  StartFreePlay();
  ShowItem("wand");
  EXPECT_EQ(TextOf("txt_int_dialog_send_item_bot_close_diamond_count"), "8");
  // The coin price is the diamond price times 100: 8 diamonds make 800 coins.
  EXPECT_EQ(TextOf("txt_int_dialog_send_item_bot_close_coin_count"), "800");
  EXPECT_LT(Find(kCoinButton).x(), 0);
  // Two buttons stand mirrored about the middle, coins on the left. A lone diamond button, as for
  // egg_blue below, moves to 0.
  EXPECT_DOUBLE_EQ(Find(kCoinButton).x(), -Find(kDiamondButton).x());
  player.Tap("btn_int_dialog_send_item_top_exit");
  player.Wait(0.5);

  ShowItem("egg_blue");
  EXPECT_FALSE(IsShown(kCoinButton));
  EXPECT_DOUBLE_EQ(Find(kDiamondButton).x(), 0);
}

TEST_F(SendDialogsTest, APurchaseRunsTheAcceptActionAndTheDialogStaysOpen) {
  StartFreePlay();
  int bought = 0;
  ShowItem("wand", [&] { ++bought; });
  EXPECT_FALSE(IsShown(kCoinButton)) << "the coin feature is off";
  EXPECT_TRUE(Int<SocialOperations>().IsDialogSendItemShowed());
  const int wands = CountOf("wand");
  // Two taps in a row buy two wands, because the dialog neither closes nor locks after a purchase.
  player.Tap(kDiamondButton);
  player.Tap(kDiamondButton);
  EXPECT_EQ(bought, 2);
  EXPECT_EQ(CountOf("wand"), wands + 2);
  EXPECT_EQ(TopWindow(), kItem);

  // The balance must end below the wand's 8 diamonds for the refusal. GiveItem therefore has to
  // set the count to 3: two purchases leave 9 of the 25, and 3 on top of that would pay for
  // another wand.
  GiveItem("diamond", 3);
  player.Tap(kDiamondButton);
  EXPECT_EQ(bought, 2) << "refused, and no message of its own";
  EXPECT_TRUE(Service<Windows>().IsWindowShown(kItem));
  Int<SocialOperations>().DialogSendItemHide();
  EXPECT_FALSE(Int<SocialOperations>().IsDialogSendItemShowed());
}

// A stats event carries only what changed.
TEST_F(SendDialogsTest, ABalanceThatAStatsEventLeavesOutStaysAsShown) {
  StartFreePlay();
  ShowItem("wand");
  EXPECT_EQ(TextOf(kCoins), "600");
  EXPECT_EQ(TextOf(kDiamonds), "25");
  // The diamonds are missing from this event and must stay at 25; reading the missing field as
  // zero would show 0. The next event checks the same for the coins.
  Send("Event_Logic_PlayerStatsChanged", Record{{"coins", 1200}});
  EXPECT_EQ(TextOf(kCoins), "1,200");
  EXPECT_EQ(TextOf(kDiamonds), "25");
  Send("Event_Logic_PlayerStatsChanged", Record{{"diamonds", 7}});
  EXPECT_EQ(TextOf(kCoins), "1,200");
  EXPECT_EQ(TextOf(kDiamonds), "7");
}

TEST_F(SendDialogsTest, AChangeOfTheCoinFeatureClosesTheSendItemDialog) {
  StartFreePlay();
  ShowItem("wand");
  // Another feature goes first, to show that the dialog does not close on just any change.
  engine().packets().SetFeature("send_letter", false);
  Send("Event_Feature_Changes_State", Record{{"name", "send_letter"}, {"state", false}});
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), kItem);
  // The event alone is enough to close the dialog; the feature itself is not switched here.
  Send("Event_Feature_Changes_State", Record{{"name", "send_item_for_coin"}, {"state", true}});
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(SendDialogsTest, AnItemIsBoughtAndSentToTheChosenFriendFromTheSocialScreen) {
  BeforeStart([this] { SetLevel(11); });
  StartFreePlay();
  OpenSocial();
  const int diamonds = CountOf("diamond");
  const int balls = CountOf("crystalball");
  ASSERT_TRUE(player.Tap("btn_int_social_mid_tab_friends_item"));
  ASSERT_TRUE(WaitForWindow(kItem));
  player.Tap(kDiamondButton);
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(CountOf("diamond"), diamonds - 10);
  // The 10 diamonds are gone but the count of balls is the same as before, since the one bought
  // went straight to the friend.
  EXPECT_EQ(CountOf("crystalball"), balls) << "bought and given away";
}

}  // namespace
}  // namespace curio::test
