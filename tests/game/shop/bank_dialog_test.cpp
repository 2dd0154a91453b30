/*
 * Opens the bank from the top panel or through the shop port, then checks its tabs, lots,
 * purchases and free offers. Lots are put into the content table or into a one-time answer to the
 * bank's request, in either case before the call that reads them. A purchase goes from a tap on a
 * lot through a waiting state, which locks the other lots, to a result; a good one credits the
 * amount and reports it under interface:purchase_bank. The short waits after a close let the
 * window zoom out before the next look.
 */
#include <gmock/gmock.h>

#include "core/store/bank.h"
#include "engine/documents/db_query.h"
#include "game/ports/shop.h"
#include "game/shop/bank_lots.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/window_queue.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr char kDialog[] = "int_dialog_bank";
constexpr char kCoinPages[] = "obj_int_dialog_bank_mid_coins";
constexpr char kPlacement[] = "Event_IOS_PlayhavenPlacement";

// Builds the name of one piece of a lot: obj, c1 and hub give obj_int_dialog_c1_hub.
std::string Part(std::string_view prefix, std::string_view lot, std::string_view part) {
  return Concat(prefix, "_int_dialog_", lot, "_", part);
}
std::string Hub(std::string_view lot) { return Part("obj", lot, "hub"); }

// Without an index the field is left out altogether, which is not the same as 0: the bank then
// takes the index from the content's lot of that name.
Value Lot(std::string_view name, std::string_view currency, std::optional<int> index, int count = 100) {
  Value lot = Record{{"name", name},         {"type", "bank"},
                     {"currency", currency}, {"currency_count", count},
                     {"price", "$1.99"},     {"res", "assets/content/interface/shop/lots/coins_1"}};
  if (index) lot.Set("index", *index);
  return lot;
}

class BankDialogTest : public GameTest {
 protected:
  void Open(const std::string& currency = {}) {
    Int<ShopOperations>().DialogBankShow(currency);
    ASSERT_TRUE(WaitForWindow(kDialog));
  }
  bool IsWaiting() { return Int<ShopOperations>().DialogBankIsWaitingShow(); }
  Value LastPurchaseDate() { return Query(DbQuery::Find("player/info"))["last_purchase_date"]; }
};

TEST_F(BankDialogTest, TheTopPanelsButtonOpensTheDiamondsAndOnlyCoinsOpensTheCoins) {
  StartFreePlay();
  ASSERT_TRUE(player.Tap("btn_int_panel_top_rgt_bank"));
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_FALSE(IsShown(kCoinPages));
  EXPECT_TRUE(IsShown(Hub("curio.diamonds.pouch")));
  EXPECT_EQ(TextOf("txt_int_dialog_bank_mid_current_diamonds"), "25");
  EXPECT_TRUE(Sent(kPlacement).empty());

  // A second call changes nothing, the tab included.
  Int<ShopOperations>().DialogBankShow("coins");
  player.Wait(0.4);
  EXPECT_FALSE(IsShown(kCoinPages));
  player.Tap("btn_int_dialog_bank_mid_switch_coins");
  EXPECT_TRUE(IsShown(kCoinPages));
  EXPECT_EQ(TextOf("txt_int_dialog_bank_mid_current_coins"), FormattingNumber(CountOf("coin")));
  EXPECT_FALSE(player.CanTap("btn_int_dialog_bank_mid_switch_coins"));
  EXPECT_THAT(Sent(kPlacement), ElementsAre(Record{{"id", "click_coins"}}));
  player.Tap("btn_int_dialog_bank_mid_switch_diamonds");
  player.Tap("btn_int_dialog_bank_top_exit");
  player.Wait(0.4);
  EXPECT_FALSE(Find(Hub("curio.diamonds.pouch")).Exists());

  // Only the exact word coins opens the coins; coin, diamond and the empty text fall to the
  // diamonds, as diamonds itself does.
  for (const std::string currency : {"coins", "diamonds", "coin", "diamond", ""}) {
    Open(currency);
    EXPECT_EQ(IsShown(kCoinPages), currency == "coins") << currency;
    player.Tap("btn_int_dialog_bank_bot_close");
    player.Wait(0.4);
  }
  // Two taps on the tabs make the two events; the calls that open the bank add none, whichever
  // currency they name.
  EXPECT_EQ(Sent(kPlacement).size(), 2u);
}

TEST_F(BankDialogTest, WaitsForAFrozenQueueOnTheMapButNotInAScene) {
  StartFreePlay();
  Service<WindowQueue>().FreezeWindowQueue(true);
  // Both requests are held while the queue is frozen, and the first one decides the tab.
  Int<ShopOperations>().DialogBankShow("coins");
  Int<ShopOperations>().DialogBankShow("diamonds");
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  Service<WindowQueue>().FreezeWindowQueue(false);
  Service<WindowQueue>().ShowWindowFromQueue();
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_TRUE(IsShown(kCoinPages));
  // Asked for twice, it comes once.
  player.Tap("btn_int_dialog_bank_bot_close");
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(BankDialogTest, OpenedAgainWhileItZoomsOutItKeepsItsLotsAndItsBalance) {
  StartFreePlay();
  Open("coins");
  player.Tap("btn_int_dialog_bank_top_exit");
  // Asks again while the window is closing. The lots are gone once a close is over, as the first
  // test shows, and that clearing must not reach the reopened bank.
  Int<ShopOperations>().DialogBankShow("coins");
  ASSERT_TRUE(WaitForWindow(kDialog));
  player.Wait(0.5);
  EXPECT_TRUE(IsShown(Hub("curio.coins.pouch")));
  // The player starts without coins, so the label shows the gift alone, and it does so at once,
  // with no reopening.
  GiveItem("coin", 1234);
  EXPECT_EQ(TextOf("txt_int_dialog_bank_mid_current_coins"), "1,234");
}

TEST_F(BankDialogTest, LotsStandInTheirIndexOrderSixToAPage) {
  // The content gives late the index 4, and the answer below names none, so its fourth place can
  // come only from here.
  content.Replace("lots", List{Lot("late", "coin", 4)});
  StartFreePlay();
  List lots;
  for (const int index : {7, 3, 1, 6, 2, 5}) lots.Append(Lot(Concat("c", index), "coin", index));
  lots.Append(Lot("late", "coin", std::nullopt));
  lots.Append(Lot("gems", "diamond", std::nullopt));
  // Left out in spite of index 0: gift for its type, and oil for a currency that has no page.
  lots.Append(Lot("gift", "coin", 0).Set("type", "bundle"));
  lots.Append(Lot("oil", "essence", 0));
  AnswerOnce("Request_Logic_GetBankLotsInfo", Record{{"lots", lots}});
  Open("coins");

  // Columns stand 212 apart and the second row 220 further on. Six lots fill a page, so c7, the
  // seventh, starts page 2 at the first place.
  const struct {
    std::string lot;
    int page;
    double x, y;
  } places[] = {{"c1", 1, -212, 0}, {"c2", 1, 0, 0},     {"c3", 1, 212, 0}, {"late", 1, -212, 220},
                {"c5", 1, 0, 220},  {"c6", 1, 212, 220}, {"c7", 2, -212, 0}};
  for (const auto& place : places) {
    const Object hub = Find(Hub(place.lot));
    EXPECT_EQ(hub.Parent().name(), Concat("obj_int_dialog_bank_coins_page_", place.page)) << place.lot;
    EXPECT_EQ(hub.position(), (Vec2{place.x, place.y})) << place.lot;
  }
  EXPECT_TRUE(IsShown(Hub("c1")));
  EXPECT_FALSE(player.CanTap(Hub("c7")));  // beyond the page in view
  EXPECT_EQ(Find("scc_int_dialog_bank_mid_diamonds").Children().size(), 1u);
  EXPECT_FALSE(Find(Hub("gift")).Exists());
  EXPECT_FALSE(Find(Hub("oil")).Exists());
  EXPECT_EQ(TextOf(Part("txt", "c7", "header")), "100");
}

TEST_F(BankDialogTest, SalesAndMarksFollowTheStoresPrices) {
  // One rule to each lot: plain has a new count of 80, below its 100, and a label spelled with a
  // hyphen, so it gets neither sale nor mark. The lot more goes from 1000 to 1200 and shows the
  // sale. The lot cheap has both a larger count and a lower price, and the price wins. The lot
  // blank has a store price of one space, which is passed over for $1.99.
  const List lots{
      Lot("plain", "coin", 1).Set("currency_count_new", 80).Set("labels", List{"Best-Value"}),
      Lot("more", "coin", 2, 1000).Set("currency_count_new", 1200).Set("labels", List{"BEST VALUE", "Most Popular"}),
      Lot("cheap", "coin", 3).Set("currency_count_new", 150).Set("store_price", "$0.99"),
      Lot("blank", "coin", 4).Set("store_price", " ")};
  content.Replace("lots", lots);
  StartFreePlay();
  Open("coins");

  EXPECT_FALSE(IsShown(Part("obj", "plain", "sale")));
  EXPECT_FALSE(IsShown(Part("obj", "plain", "best")));
  EXPECT_EQ(TextOf(Part("txt", "more", "header")), "1,000");
  EXPECT_EQ(TextOf(Part("txt", "more", "sale")), "1,200");
  EXPECT_TRUE(IsShown(Part("spr", "more", "sale_icon")));
  EXPECT_TRUE(IsShown(Part("obj", "more", "best")));
  EXPECT_TRUE(IsShown(Part("obj", "more", "popular")));

  EXPECT_EQ(TextOf(Part("txt", "cheap", "sale")), "$0.99");
  EXPECT_EQ(TextOf(Part("txt", "cheap", "button_buy")), "$1.99");
  EXPECT_EQ(Find(Part("obj", "cheap", "sale")).position(), (Vec2{30, 140}));
  EXPECT_FALSE(IsShown(Part("spr", "cheap", "sale_icon")));
  EXPECT_TRUE(IsShown(Part("spr", "cheap", "sale_line")));
  EXPECT_FALSE(IsShown(Part("spr", "more", "sale_line")));
  EXPECT_EQ(TextOf(Part("txt", "blank", "button_buy")), "$1.99");

  // New prices reach the open bank; the top panel asks first.
  const Value repriced = Record{{"lots", List{Lot("cheap", "coin", 3).Set("price", "$2.49")}}};
  // Each answer serves one request. With a single one, the panel would use it up and the bank
  // would not get the new price.
  AnswerOnce("Request_Logic_GetBankLotsInfo", repriced);
  AnswerOnce("Request_Logic_GetBankLotsInfo", repriced);
  Send("Event_Purchase_PricesChanged", Record{{"sale", false}});
  EXPECT_FALSE(IsShown(Part("obj", "cheap", "sale")));
  EXPECT_EQ(TextOf(Part("txt", "cheap", "button_buy")), "$2.49");
}

TEST_F(BankDialogTest, APurchaseIsCreditedOnceAndTheBankStaysOpen) {
  StartFreePlay();
  GiveItem("coin", 500);
  const std::vector<Value>& bought = Watch("interface:purchase_bank");
  Open("coins");
  EXPECT_FALSE(IsWaiting());
  EXPECT_TRUE(LastPurchaseDate().IsNothing());

  player.Tap(Part("obj", "curio.coins.purse", "button_buy"));
  ASSERT_TRUE(player.WaitUntil([&] { return !bought.empty(); }));
  EXPECT_THAT(bought, ElementsAre("2800 coins"));
  // 500 given and 2800 bought. A second later the sum must still be the same, or the purchase was
  // credited twice.
  EXPECT_EQ(CountOf("coin"), 3300);
  EXPECT_EQ(TextOf("txt_int_dialog_bank_mid_current_coins"), "3,300");
  EXPECT_TRUE(LastPurchaseDate().IsNumber());
  player.Wait(1);
  EXPECT_EQ(CountOf("coin"), 3300);
  EXPECT_FALSE(IsWaiting());
  EXPECT_TRUE(Find(Hub("curio.coins.purse")).IsOnScreen());
}

TEST_F(BankDialogTest, AFailedPurchaseGivesNothing) {
  StartFreePlay();
  Core<core::Bank>().SetDeclining(true);
  const std::vector<Value>& bought = Watch("interface:purchase_bank");
  Open();
  player.Tap(Hub("curio.diamonds.hoard"));
  player.Wait(1);
  EXPECT_EQ(CountOf("diamond"), 25);
  EXPECT_TRUE(bought.empty());
  EXPECT_TRUE(LastPurchaseDate().IsNothing());
  EXPECT_FALSE(IsWaiting());
  // The wheel's listener tells the player; the bank stays as it was.
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  player.Tap("btn_int_dialog_common_information_bot_close");
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_TRUE(player.CanTap(Hub("curio.diamonds.hoard")));
}

TEST_F(BankDialogTest, AnAnswerAfterTheTimeOutStillCountsOnce) {
  StartFreePlay();
  const std::vector<Value>& bought = Watch("interface:purchase_bank");
  Open();
  // This answer accepts the purchase in place of the bank, so no result follows by itself and the
  // wait is left to run out.
  AnswerOnce("Request_Logic_TryBuyBankLot", Record{{"result", true}});
  player.Tap(Hub("curio.diamonds.chest"));
  player.Wait(0.5);
  EXPECT_TRUE(IsWaiting());
  EXPECT_FALSE(player.CanTap(Hub("curio.diamonds.pouch")));
  player.Wait(10);
  EXPECT_FALSE(IsWaiting());
  EXPECT_TRUE(player.CanTap(Hub("curio.diamonds.pouch")));

  // The purchase is remembered past the time-out: the first event credits it, and the second finds
  // nothing left to credit.
  Send("Event_Purchase_Finished", Record{{"result", true}});
  Send("Event_Purchase_Finished", Record{{"result", true}});
  EXPECT_THAT(bought, ElementsAre("110 diamonds"));
}

// The offer stands right of the purse, inside the window's frame, on a wide phone too.
TEST_F(BankDialogTest, TheFreeAmountsOfferStaysInsideTheWindow) {
  UseDevice("android", Size{2340, 1080});
  StartFreePlay();
  Open("coins");
  for (const char* offer : {"btn_int_video_VID_BankCoin", "btn_int_video_VID_BankDiamond"}) {
    SCOPED_TRACE(offer);
    player.Wait(0.2);
    ASSERT_TRUE(IsShown(offer));
    const Rect frame = Find("grd_int_dialog_bank_mid_bg").ScreenBounds().value();
    EXPECT_LE(Find(offer).ScreenBounds().value().Right(), frame.Right());
    EXPECT_FALSE(Find(offer).Intersects("spr_int_dialog_bank_mid_current_back"));
    // The second offer belongs to the diamonds, so the tab changes at the end of the first pass.
    // The string_view makes this a comparison of text; two char pointers would be compared by
    // address.
    if (offer == std::string_view("btn_int_video_VID_BankCoin")) player.Tap("btn_int_dialog_bank_mid_switch_diamonds");
  }
}

// The offer's count of views left stays on the parchment, clear of the frame's rim, on a phone as on a wide one.
TEST_F(BankDialogTest, TheOffersCountOfViewsLeftStaysOffTheFramesRim) {
  for (const Size screen : {Size{1366, 768}, Size{2340, 1080}}) {
    SCOPED_TRACE(screen.w);
    UseDevice("android", screen);
    StartFreePlay();
    Open("coins");
    player.Wait(0.2);
    const Rect frame = Find("grd_int_dialog_bank_mid_bg").ScreenBounds().value();
    // The rim is 16 in the frame's own units, scaled as the frame is on screen: if 800 units cover
    // 1600 pixels, it is 32.
    const double rim = 16 * frame.w / Find("grd_int_dialog_bank_mid_bg").DrawnWidth();
    const Rect badge = Find("spr_int_video_VID_BankCoin_left").ScreenBounds().value();
    EXPECT_LE(badge.Right(), frame.Right() - rim);
    EXPECT_FALSE(Find("spr_int_video_VID_BankCoin_left").Intersects("txt_int_video_VID_BankCoin"));
    Quit();
  }
}

TEST_F(BankDialogTest, OffersTheFreeAmountOfItsTabAgainOnceThePauseIsOver) {
  constexpr char kCoinOffer[] = "btn_int_video_VID_BankCoin";
  constexpr char kDiamondOffer[] = "btn_int_video_VID_BankDiamond";
  UseDevice("android");
  StartFreePlay();
  Open("coins");
  player.Wait(0.2);
  EXPECT_TRUE(IsShown(kCoinOffer));
  player.Tap("btn_int_dialog_bank_mid_switch_diamonds");
  player.Wait(0.2);
  EXPECT_FALSE(IsShown(kCoinOffer));
  ASSERT_TRUE(IsShown(kDiamondOffer));

  const int diamonds = CountOf("diamond");
  player.Tap(kDiamondOffer);
  player.Wait(3);
  EXPECT_FALSE(IsShown(kDiamondOffer));
  // One second past a quarter of an hour ends the pause. The diamonds tab is still in view, so its
  // offer comes back and the one for coins does not.
  SkipTime(15 * 60 + 1);
  player.Wait(0.2);
  EXPECT_TRUE(IsShown(kDiamondOffer));
  EXPECT_FALSE(IsShown(kCoinOffer));

  EXPECT_EQ(CountOf("diamond"), diamonds) << "the diamonds wait for the map";
  player.Tap("btn_int_dialog_bank_top_exit");
  player.Wait(0.4);
  EXPECT_FALSE(IsShown(kDiamondOffer));
  player.Wait(25);
  EXPECT_EQ(CountOf("diamond"), diamonds + 10) << "dropped there, they fly in by themselves";
}

TEST(BankLotsTest, ReadsTheAmountOfAPrice) {
  // A comma or point before three digits groups thousands, so 1,299 is 1299, while before one or
  // two digits it marks the decimals, as in 4,99.
  const std::pair<std::string_view, std::optional<double>> cases[] = {
      {"$4.99", 4.99}, {"4,99 €", 4.99},       {"1.299,00 ₽", 1299}, {"1,299", 1299},        {"US$ 19.99", 19.99},
      {"¥120", 120},   {"1 299,5 kr", 1299.5}, {"£0.5", 0.5},          {"free", std::nullopt}, {"", std::nullopt}};
  for (const auto& [price, amount] : cases) {
    const std::optional<double> read = shop::ParsePriceAmount(price);
    EXPECT_EQ(read.has_value(), amount.has_value()) << price;
    EXPECT_DOUBLE_EQ(read.value_or(-1), amount.value_or(-1)) << price;
  }
}

}  // namespace
}  // namespace curio::test
