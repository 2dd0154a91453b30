/*
 * Opens the slot item and chest confirmation windows through the shop port and checks who closes
 * them, what price they show and how their balances refresh. The fixture puts an Android device
 * into free play, so each test begins with a back key at hand. A test shows a window, waits for it
 * to come to the top, then taps buttons or sends stats events and reads the result from objects
 * found by name. Closing takes a moment, so the end of a window is judged through Closed(), while
 * the shop's own flag is read at once.
 */
#include "engine/documents/db_query.h"
#include "game/ports/shop.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kSlotItem[] = "int_dialog_buy_slotitem";
constexpr char kChest[] = "int_dialog_chest_unlock";

class ConfirmationDialogsTest : public GameTest {
 protected:
  // A device with a back key.
  ConfirmationDialogsTest() {
    UseDevice("android");
    StartFreePlay();
  }

  ShopOperations& shop() { return Int<ShopOperations>(); }
  // Lets half a second pass before looking, so a window still on its way out is not taken for an
  // open one. It moves game time on each call, and it is true only when no window at all is left
  // on top.
  bool Closed() {
    player.Wait(0.5);
    return TopWindow().empty();
  }
};

TEST_F(ConfirmationDialogsTest, WithoutActionsEitherButtonCloses) {
  for (const char* button : {"bot_close", "top_exit"}) {
    shop().DialogBuySlotItemShow("crystalball", {}, {});
    ASSERT_TRUE(WaitForWindow(kSlotItem));
    EXPECT_TRUE(shop().IsDialogBuySlotItemShowed());
    player.Tap(Concat("btn_int_dialog_buy_slotitem_", button));
    // Read straight after the tap: the flag has to drop at once, without the half second that
    // Closed() grants the window itself.
    EXPECT_FALSE(shop().IsDialogBuySlotItemShowed());
    EXPECT_TRUE(Closed());

    shop().DialogChestUnlockShow({"coin", 40}, {}, {});
    ASSERT_TRUE(WaitForWindow(kChest));
    player.Tap(Concat("btn_int_dialog_chest_unlock_", button));
    EXPECT_TRUE(Closed());
  }
}

TEST_F(ConfirmationDialogsTest, TheCallersActionsRunAloneAndTheCallerCloses) {
  int accepted = 0;
  int rejected = 0;
  // An action given by the caller takes the place of closing, so the window must outlive all three
  // taps: two on the accept button make accepted 2, one on the exit makes rejected 1.
  shop().DialogChestUnlockShow(
      {"diamond", 12}, [&] { ++accepted; }, [&] { ++rejected; });
  ASSERT_TRUE(WaitForWindow(kChest));
  player.Tap("btn_int_dialog_chest_unlock_bot_close");
  player.Tap("btn_int_dialog_chest_unlock_bot_close");
  player.Tap("btn_int_dialog_chest_unlock_top_exit");
  EXPECT_EQ(accepted, 2);
  EXPECT_EQ(rejected, 1);
  EXPECT_EQ(TopWindow(), kChest);
  // The back key closes without the reject action.
  player.PressBack();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(rejected, 1);

  // Here the accept action hides the window itself, which is the caller's part once it passes an
  // action.
  shop().DialogBuySlotItemShow("crystalball", [&] { shop().DialogBuySlotItemHide(); }, {});
  ASSERT_TRUE(WaitForWindow(kSlotItem));
  player.Tap("btn_int_dialog_buy_slotitem_bot_close");
  EXPECT_FALSE(shop().IsDialogBuySlotItemShowed());
  // Hiding a window that is already hidden must be harmless.
  shop().DialogBuySlotItemHide();
  EXPECT_TRUE(Closed());
}

TEST_F(ConfirmationDialogsTest, ASecondShowWhileOpenChangesNothing) {
  shop().DialogChestUnlockShow({"diamond", 12}, {}, {});
  ASSERT_TRUE(WaitForWindow(kChest));
  // Both the currency and the amount differ from the first show, so either one leaking through
  // would change the 12 or the diamond icon.
  shop().DialogChestUnlockShow({"coin", 3000}, {}, {});
  EXPECT_EQ(TextOf("txt_int_dialog_chest_unlock_bot_close_count"), "12");
  EXPECT_EQ(Find("spr_int_dialog_chest_unlock_bot_close_icon").clip(), "icon_diamonds");

  shop().DialogBuySlotItemShow("crystalball", {}, {});
  ASSERT_TRUE(WaitForWindow(kSlotItem));
  // The crystalball costs 10 and the trout 30, so a count that stays at 10 proves the second item
  // was ignored.
  shop().DialogBuySlotItemShow("trout", {}, {});
  EXPECT_EQ(TextOf("txt_int_dialog_buy_slotitem_bot_close_count"), "10");
}

TEST_F(ConfirmationDialogsTest, TheSlotItemShowsItsPriceAndKeepsTheButtonLookForCoins) {
  const auto open = [&](const char* item) {
    shop().DialogBuySlotItemShow(item, {}, {});
    EXPECT_TRUE(WaitForWindow(kSlotItem));
  };
  // Taken before the window first opens, so layout_look holds the background that the layout
  // itself gives. The same handle then serves all three shows.
  const Object back = Find("grd_int_dialog_buy_slotitem_bot_close_bg");
  const std::string layout_look = back.resource();
  open("trout");
  EXPECT_EQ(TextOf("txt_int_dialog_buy_slotitem_bot_close_count"), "30");
  EXPECT_EQ(Find("spr_int_dialog_buy_slotitem_bot_close_icon").clip(), "icon_coins");
  EXPECT_EQ(back.resource(), layout_look);
  EXPECT_TRUE(Contains(Find("anm_int_dialog_buy_slotitem_mid_item").resource(), "trout"));
  player.Tap("btn_int_dialog_buy_slotitem_top_exit");
  ASSERT_TRUE(Closed());

  open("crystalball");
  EXPECT_EQ(TextOf("txt_int_dialog_buy_slotitem_bot_close_count"), "10");
  EXPECT_EQ(Find("spr_int_dialog_buy_slotitem_bot_close_icon").clip(), "icon_diamonds");
  EXPECT_TRUE(Contains(back.resource(), "grd_dialog_bot_button_2"));
  player.Tap("btn_int_dialog_buy_slotitem_top_exit");
  ASSERT_TRUE(Closed());

  open("trout");
  // A coin price leaves the background as it finds it. After the diamond item the trout opens with
  // the second button look, not with layout_look.
  EXPECT_TRUE(Contains(back.resource(), "grd_dialog_bot_button_2"));
}

TEST_F(ConfirmationDialogsTest, BalancesFollowTheFieldsThatAStatsEventCarries) {
  GiveItem("coin", 1500);
  GiveItem("diamond", 25);
  // With no essence record left at all, the balance must still read 0.
  Query(DbQuery::Delete("player/items:name").Like("essence"));
  shop().DialogBuySlotItemShow("crystalball", {}, {});
  ASSERT_TRUE(WaitForWindow(kSlotItem));
  const auto count = [&](const char* group) {
    return TextOf(Concat("txt_int_dialog_buy_slotitem_mid_price_", group, "_count"));
  };
  EXPECT_EQ(count("gold"), "1,500");
  EXPECT_EQ(count("diamonds"), "25");
  EXPECT_EQ(count("essence"), "0");
  // The event carries no coins, so gold keeps its text. The others are taken from the event and
  // not from the stored items: diamonds show 20 although the player holds 25.
  Send("Event_Logic_PlayerStatsChanged", Record{{"essence", 4}, {"diamonds", 20}});
  EXPECT_EQ(count("gold"), "1,500");
  EXPECT_EQ(count("diamonds"), "20");
  EXPECT_EQ(count("essence"), "4");
  player.PressBack();
  ASSERT_TRUE(Closed());
  EXPECT_FALSE(shop().IsDialogBuySlotItemShowed());

  shop().DialogChestUnlockShow({"coin", 40}, {}, {});
  ASSERT_TRUE(WaitForWindow(kChest));
  EXPECT_EQ(TextOf("txt_int_dialog_chest_unlock_mid_price_gold_count"), "1,500");
  Send("Event_Logic_PlayerStatsChanged", Record{{"diamonds", 3}});
  EXPECT_EQ(TextOf("txt_int_dialog_chest_unlock_mid_price_gold_count"), "1,500");
  EXPECT_EQ(TextOf("txt_int_dialog_chest_unlock_mid_price_diamonds_count"), "3");
}

TEST_F(ConfirmationDialogsTest, ThePlayerRoomsTutorialCanHearTheSlotItemWindow) {
  // The watch has to start before the show, or the window's notice would be missed.
  const std::vector<Value>& showed = Watch("interface:window_showed");
  shop().DialogBuySlotItemShow("crystalball", {}, {});
  ASSERT_TRUE(WaitForWindow(kSlotItem));
  EXPECT_EQ(showed.back(), Value(kSlotItem));
}

}  // namespace
}  // namespace curio::test
