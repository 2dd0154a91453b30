/*
 * Checks the window that offers bank lots when the player cannot afford something. Most tests fall
 * short on purpose through FallShort, which sets a balance and lets the core refuse a larger
 * spend; the refusal brings the window up. From there a tap on a lot starts a purchase, during
 * which the window waits for the store, and then it closes on success, stays on failure or gives
 * up after ten seconds. Lots are found by their ids through Hub and Amount.
 */
#include "core/economy/economy.h"
#include "core/store/bank.h"
#include "game/ports/boxes.h"
#include "game/ports/shop.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_nomoney";
constexpr char kClosed[] = "int_dialog_nomoney:close";

// Builds the name from the lot's id without its common prefix: "coins.pouch" gives
// "obj_int_dialog_nomoney_curio.coins.pouch_hub".
std::string Hub(std::string_view lot) { return Concat("obj_int_dialog_nomoney_curio.", lot, "_hub"); }
std::string Amount(std::string_view lot) { return Concat("txt_int_dialog_nomoney_curio.", lot, "_header"); }

class NomoneyDialogTest : public GameTest {
 protected:
  NomoneyDialogTest() { StartFreePlay(); }

  // Asks the core to take what the player does not have.
  void FallShort(std::string_view item, int held, int needed) {
    GiveItem(item, held);
    // The spend must be refused, so needed has to be greater than held. The window is a
    // consequence of that refusal; nothing here shows it directly.
    EXPECT_FALSE(Core<core::Economy>().Spend({{std::string(item), needed}}));
  }
  bool IsWaiting() { return Int<ShopOperations>().DialogNomoneyIsWaitingShow(); }
};

TEST_F(NomoneyDialogTest, AShortfallAtTheShopOpensTheLotsThatCoverIt) {
  GiveItem("diamond", 3);
  Int<BoxOperations>().DialogItemShow(ItemDialogMode::kBuy, "wand", {}, {});
  ASSERT_TRUE(WaitForWindow("int_dialog_item"));
  player.Tap("btn_int_dialog_item_bot_close");

  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(TextOf("txt_int_dialog_nomoney_top_header"), "Short of Diamonds");
  EXPECT_EQ(TextOf(Amount("diamonds.pouch")), "20");
  EXPECT_EQ(TextOf(Amount("diamonds.purse")), "60");
  EXPECT_EQ(TextOf("txt_int_dialog_nomoney_curio.diamonds.pouch_button_buy"), "$0.99");
  EXPECT_EQ(TextOf("txt_int_dialog_nomoney_curio.diamonds.pouch_header_lot"), "Just right");
  EXPECT_EQ(TextOf("txt_int_dialog_nomoney_curio.diamonds.purse_header_lot"), "More to spare");
  EXPECT_LT(Find(Hub("diamonds.pouch")).x(), Find(Hub("diamonds.purse")).x());
  EXPECT_FALSE(IsShown("btn_int_dialog_nomoney_bot_close"));
  EXPECT_FALSE(IsShown("obj_int_dialog_nomoney_mid_description"));
  EXPECT_FALSE(Find("obj_int_dialog_nomoney_mid_price").IsOnScreen());
  EXPECT_EQ(CountOf("wand"), 2);
}

TEST_F(NomoneyDialogTest, OffersTheTwoSmallestLotsThatCoverWhatIsMissing) {
  // What counts is the gap and not the price: 500 held of 3500 leaves 3000 to cover, and 100 of
  // 2800 leaves 2700, which a smaller lot already meets. At 60000 and at 900000 coins the hoard
  // stands alone. Essence has no lots, so its empty list means that no window may open.
  const struct {
    std::string item;
    int held, needed;
    std::vector<std::string> lots;  // left to right
  } cases[] = {
      {"coin", 500, 3500, {"coins.chest", "coins.coffer"}},
      {"coin", 100, 2800, {"coins.purse", "coins.chest"}},
      {"coin", 0, 60000, {"coins.hoard"}},
      {"coin", 0, 900000, {"coins.hoard"}},
      {"diamond", 10, 400, {"diamonds.vault", "diamonds.hoard"}},
      {"essence", 0, 5, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(Concat(test.item, " ", test.needed));
    // Watched anew in each round, so the count of closes starts again and must be 1 every time.
    const std::vector<Value>& closes = Watch(kClosed);
    FallShort(test.item, test.held, test.needed);
    player.Wait(0.4);
    EXPECT_EQ(TopWindow(), test.lots.empty() ? "" : kDialog);
    for (const std::string& lot : test.lots) EXPECT_TRUE(IsShown(Hub(lot))) << lot;
    // Has to come before front() and back(), which are undefined on an empty list.
    if (test.lots.empty()) continue;
    const double left = Find(Hub(test.lots.front())).x();
    // Two lots stand 240 apart around the middle, at -120 and 120; a single one stands at 0.
    EXPECT_EQ(Find(Hub(test.lots.back())).x() - left, test.lots.size() == 1 ? 0 : 240);
    EXPECT_EQ(left, test.lots.size() == 1 ? 0 : -120);
    player.Tap("btn_int_dialog_nomoney_top_exit");
    player.Wait(0.4);
    EXPECT_FALSE(Find(Hub(test.lots[0])).Exists());
    EXPECT_EQ(closes.size(), 1u);
  }
}

TEST_F(NomoneyDialogTest, AShortfallWithoutANeedOffersTheSmallestAndASecondShowChangesNothing) {
  // This event does not say how much was needed, so there is no gap to cover and the two smallest
  // coin lots are offered.
  Send("Event_Logic_NotEnoughItem", Record{{"item", "coin"}, {"count", 5}});
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_TRUE(IsShown(Hub("coins.pouch")));
  EXPECT_TRUE(IsShown(Hub("coins.purse")));
  // Another currency and another amount, so the header or the lots would give away a window that
  // had been filled again.
  Int<ShopOperations>().DialogNomoneyShow("diamond", 500);
  player.Wait(0.4);
  EXPECT_EQ(TextOf("txt_int_dialog_nomoney_top_header"), "Short of Coins");
  EXPECT_FALSE(Find(Hub("diamonds.hoard")).Exists());
}

TEST_F(NomoneyDialogTest, APurchaseIsCreditedOnceAndClosesTheDialog) {
  const std::vector<Value>& closes = Watch(kClosed);
  FallShort("coin", 0, 500);
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_FALSE(IsWaiting());

  player.Tap(Hub("coins.pouch"));
  // The purchase earns a spin of the prize wheel.
  ASSERT_TRUE(WaitForWindow("int_dialog_bankwheel"));
  EXPECT_FALSE(IsWaiting());
  // The pouch holds 1000 coins and the player had none, so a purchase credited twice would read
  // 2000.
  EXPECT_EQ(CountOf("coin"), 1000);
  player.Wait(0.4);
  EXPECT_EQ(closes.size(), 1u);
  EXPECT_FALSE(Find(Hub("coins.pouch")).Exists());
}

TEST_F(NomoneyDialogTest, AFailedPurchaseLeavesTheDialogOpenAndCreditsNothing) {
  Core<core::Bank>().SetDeclining(true);
  FallShort("diamond", 0, 10);
  ASSERT_TRUE(WaitForWindow(kDialog));
  player.Tap(Hub("diamonds.purse"));
  // Waits for the store's answer, whenever it comes, since only then can the outcome be judged.
  ASSERT_TRUE(player.WaitUntil([&] { return !IsWaiting(); }));
  player.Wait(0.4);
  EXPECT_EQ(CountOf("diamond"), 0);
  EXPECT_TRUE(Find(Hub("diamonds.purse")).IsOnScreen());
  EXPECT_FALSE(Find("obj_int_dialog_nomoney_waiting").IsOnScreen());

  // Tapped again, once the store takes payments.
  Core<core::Bank>().SetDeclining(false);
  CloseAllWindows();
  FallShort("diamond", 0, 10);
  ASSERT_TRUE(WaitForWindow(kDialog));
  player.Tap(Hub("diamonds.purse"));
  // The lot's object is removed as the window closes, so its absence marks the end of the
  // purchase.
  ASSERT_TRUE(player.WaitUntil([&] { return !Find(Hub("diamonds.purse")).Exists(); }));
  EXPECT_EQ(CountOf("diamond"), 60);
}

TEST_F(NomoneyDialogTest, AfterTenSecondsWithoutAnAnswerItStopsWaitingAndIgnoresALateOne) {
  FallShort("coin", 0, 500);
  ASSERT_TRUE(WaitForWindow(kDialog));
  // The request is answered here in the core's place: it is accepted, but no finished purchase
  // follows, which leaves the window waiting.
  AnswerOnce("Request_Logic_TryBuyBankLot", Record{{"result", true}});
  player.Tap(Hub("coins.pouch"));
  player.Wait(0.4);
  EXPECT_TRUE(IsShown("obj_int_dialog_nomoney_waiting"));
  EXPECT_FALSE(player.CanTap(Hub("coins.purse")));
  // While it waits the back key must do nothing, just as the lots cannot be tapped.
  player.PressBack();
  // With the 0.4 seconds above this makes 9.4, still inside the ten. One second more brings it to
  // 10.4 and ends the waiting.
  player.Wait(9);
  EXPECT_TRUE(IsWaiting());
  EXPECT_EQ(TopWindow(), kDialog);
  player.Wait(1);
  EXPECT_FALSE(IsWaiting());
  EXPECT_TRUE(player.CanTap(Hub("coins.pouch")));
  // The answer comes after the window has given up, so even a success must not close it.
  Send("Event_Purchase_Finished", Record{{"result", true}});
  player.Wait(0.4);
  EXPECT_TRUE(Find(Hub("coins.pouch")).IsOnScreen());
}

}  // namespace
}  // namespace curio::test
