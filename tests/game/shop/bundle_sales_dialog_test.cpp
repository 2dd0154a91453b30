/*
 * Checks the bundle offers: which bundles are listed, how cards, items, prices and countdowns
 * read, and how the dialog enters and leaves the window queue. The first two tests buy bundles
 * from the content pack. The others make up their own: Bundle builds a record, Offer sends the
 * list as an update event, and Open asks the shop port for the dialog. A new list replaces the
 * previous one, so it has to name every bundle that should remain.
 */
#include "core/economy/economy.h"
#include "game/logic/logic.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/shop.h"
#include "game/runtime/cmn.h"
#include "game/ui/window_queue.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_bundle_sales";
constexpr char kBuy[] = "btn_int_dialog_bundle_sales_bot_buy";
// Green while the bundle is free, amber while it costs.
constexpr char kBuyFace[] = "grd_int_dialog_bundle_sales_bot_buy_bg";
constexpr char kRight[] = "spr_int_dialog_bundle_sales_mid_bundles_rgt_arrow";
constexpr char kLeft[] = "spr_int_dialog_bundle_sales_mid_bundles_lft_arrow";
constexpr char kHudButton[] = "btn_int_button_bundle_sales";
// Waited after an offer, an opening or a step between bundles, before the dialog is read.
constexpr Seconds kSettle = 0.3;

// Without a count the field is left out altogether, which the dialog reads as one.
Value Item(const char* name, std::optional<int> count = {}) {
  Value item = Record{{"name", name}};
  if (count) item.Set("count", *count);
  return item;
}

// A bundle as the core sends it; `extra` adds or replaces fields.
Value Bundle(int id, List items, const Value& extra = Record{}) {
  Value bundle = Record{{"id", id},
                        {"name", Concat("Bundle ", id)},
                        {"items", items},
                        {"price", Record{{"currency", "diamond"}, {"count", 10 * id}}},
                        {"resources", Record{{"icon", "purse"}, {"show", false}}}};
  // Extra fields go in last and replace whole values, so a price or resources record passed here
  // must be complete.
  for (const Field& field : extra.Fields()) bundle.Set(field.key, field.value);
  return bundle;
}
// Repeats the icon, since the resources record that Bundle made is replaced and not merged.
Value Flagged() { return Record{{"resources", Record{{"icon", "purse"}, {"show", true}}}}; }

class BundleSalesDialogTest : public GameTest {
 protected:
  ShopOperations& shop() { return Int<ShopOperations>(); }
  void Offer(List bundles) {
    Send("Event_BundleSales_Updated", Record{{"bundles", bundles}});
    player.Wait(kSettle);
  }
  // Without an id the dialog chooses the bundle to show. The result is returned, so that the test
  // itself can assert on it and stop.
  bool Open(std::optional<std::string> id = {}) {
    shop().DialogBundleSalesShow(id);
    if (!WaitForWindow(kDialog)) return false;
    player.Wait(kSettle);
    return true;
  }
  // Stricter than the one dialog being gone: no other window may have come up from the queue
  // either.
  bool Closed() {
    player.Wait(0.5);
    return TopWindow().empty();
  }
  std::string Header(int id) { return TextOf(Concat("txt_int_dialog_bundle_sales_bundle_", id, "_header")); }
  std::string TimeOf(int id) { return TextOf(Concat("txt_int_dialog_bundle_sales_bundle_", id, "_time")); }
  // Gives the text even when the label is hidden, hence the separate ItemCountShown.
  std::string ItemCount(int number) { return TextOf(Concat("txt_int_dialog_bundle_sales_item_", number, "_count")); }
  bool ItemCountShown(int number) { return IsShown(Concat("txt_int_dialog_bundle_sales_item_", number, "_count")); }
  // The bundle whose items stand in the row, by the first item's picture.
  std::string FirstItem() { return Find("spr_int_dialog_bundle_sales_item_1_icon").resource(); }
  std::string HudClip() { return Find("anm_int_button_bundle_sales").clip(); }
};

TEST_F(BundleSalesDialogTest, ThePlayerTakesAFreeBundleAndBuysAnotherFromThePacksOffers) {
  UseDevice("android");
  BeforeStart([this] { SetLevel(2); });
  StartFreePlay();
  GiveItem("diamond", 100);
  const int wands = CountOf("wand");
  EXPECT_EQ(HudClip(), "bundle_sale_active");
  ASSERT_TRUE(player.TapWhenReady(kHudButton));
  ASSERT_TRUE(WaitForWindow(kDialog));
  player.Wait(kSettle);
  // Opening the dialog calms the HUD button: its clip goes from active to static.
  EXPECT_EQ(HudClip(), "bundle_sale_static");
  EXPECT_EQ(TextOf("txt_int_dialog_bundle_sales_top_balance_diamonds_count"), "100");

  EXPECT_EQ(Header(1), "Raven's Gift");
  EXPECT_EQ(ItemCount(1), "x 150");
  EXPECT_FALSE(ItemCountShown(2));
  EXPECT_EQ(TextOf("txt_int_dialog_bundle_sales_bot_buy"), "Take it");
  // A free bundle has words on its button in place of a price, so the currency icon must be
  // hidden.
  EXPECT_FALSE(IsShown("spr_int_dialog_bundle_sales_bot_buy_icon"));
  EXPECT_EQ(Find(kBuyFace).resource(), "assets/content/interface/common/button_green");
  EXPECT_FALSE(IsShown(kLeft));
  player.Tap(kBuy);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(CountOf("diamond"), 100);

  ASSERT_TRUE(player.TapWhenReady(kHudButton));
  ASSERT_TRUE(WaitForWindow(kDialog));
  player.Wait(kSettle);
  // A bundle that was taken leaves the list, and the next one is shown in its place.
  EXPECT_FALSE(Find("obj_int_dialog_bundle_sales_bundle_1_hub").Exists());
  EXPECT_EQ(Header(2), "Seeker's Kit");
  EXPECT_EQ(TextOf("txt_int_dialog_bundle_sales_bot_buy_count"), "25");
  EXPECT_EQ(Find("spr_int_dialog_bundle_sales_bot_buy_icon").clip(), "icon_diamonds");
  EXPECT_EQ(Find(kBuyFace).resource(), "assets/content/interface/common/button_amber");
  player.Tap(kBuy);
  EXPECT_TRUE(Closed());
  // The price of 25 is taken from the 100 diamonds that the free bundle left untouched.
  EXPECT_EQ(CountOf("diamond"), 75);
  player.Wait(1);
  // Collects the rewards still waiting, so that the counts below include what the bundle gave.
  LogicOf(context()).rewards().AutoLoot();
  EXPECT_EQ(CountOf("wand"), wands + 3);
  EXPECT_EQ(CountOf("crystalball") >= 4, true);
  // Both bundles are gone by now, and the button goes with the last of them.
  EXPECT_FALSE(IsShown(kHudButton));
}

TEST_F(BundleSalesDialogTest, ARefusalKeepsTheDialogOpenAndALackOfEssenceLeadsToTheInventory) {
  UseDevice("android");
  BeforeStart([this] { SetLevel(4); });
  StartFreePlay();
  Core<core::Economy>().SetUnlocked("magicenergy", true);
  GiveItem("diamond", 0);
  GiveItem("essence", 0);
  ASSERT_TRUE(Open("2"));
  EXPECT_EQ(Header(2), "Seeker's Kit");
  EXPECT_EQ(TextOf("txt_int_dialog_bundle_sales_bot_buy_count"), "25");
  // With no diamonds against a price of 25 the purchase is refused. The offers stay open, and the
  // box that a lack of essence brings must not appear.
  player.Tap(kBuy);
  player.Wait(0.5);
  EXPECT_TRUE(shop().DialogBundleSalesOpened());
  EXPECT_NE(TopWindow(), "wnd_int_dialog_common_impossible");
  CloseAllWindows();

  ASSERT_TRUE(Open("5"));
  EXPECT_EQ(Find("spr_int_dialog_bundle_sales_bot_buy_icon").clip(), "icon_essence");
  player.Tap(kBuy);
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_impossible"));
  EXPECT_TRUE(shop().DialogBundleSalesOpened());
  // Closing the box takes the offers beneath it away as well.
  player.Tap("btn_int_dialog_common_impossible_bot_close");
  player.Wait(1);
  EXPECT_FALSE(shop().DialogBundleSalesOpened());
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(BundleSalesDialogTest, ACardTellsTheTimeLeftAndCountsItDown) {
  StartFreePlay();
  // Times are rounded up, and a larger unit is used only above its limit: 86401 seconds read as 2
  // days, but exactly 86400 as 24 hours and 3600 as 60 min. 90 seconds are a minute and a half and
  // read as 2 min.
  const std::pair<double, const char*> cases[] = {
      {86401, "2 days left"}, {86400, "24 hours left"}, {3600, "60 min left"}, {90, "2 min left"}, {0, "0 min left"}};
  List bundles;
  int id = 0;
  for (const auto& [time, text] : cases) bundles.Append(Bundle(++id, List{Item("wand")}, Record{{"time", time}}));
  // The sixth bundle has no time field, so its card must hide the label.
  bundles.Append(Bundle(++id, List{Item("wand")}));
  Offer(bundles);
  EXPECT_TRUE(shop().DialogBundleSalesHasTime());
  ASSERT_TRUE(Open());
  for (id = 0; id < std::ssize(cases); ++id) EXPECT_EQ(TimeOf(id + 1), cases[id].second) << cases[id].first;
  EXPECT_FALSE(IsShown("txt_int_dialog_bundle_sales_bundle_6_time"));

  // After 31 seconds the fourth card has less than 59 left, which rounds up to 1 min. The third
  // still has over 59 minutes and keeps its 60.
  player.Wait(31);
  EXPECT_EQ(TimeOf(4), "1 min left");
  EXPECT_EQ(TimeOf(5), "0 min left");
  EXPECT_EQ(TimeOf(3), "60 min left");
  player.Wait(60);
  EXPECT_EQ(TimeOf(3), "59 min left");
  EXPECT_EQ(TimeOf(4), "1 min left");
}

TEST_F(BundleSalesDialogTest, ItListsBundlesOfAvatarsAndUnlockedItemsAndShowsTheOneAskedFor) {
  StartFreePlay();
  const List six{Item("crystalball"), Item("wand", 2), Item("homodifier"),
                 Item("coin", 1500),  Item("feather"), Item("old_letter")};
  const List five{Item("crystalball"), Item("wand"), Item("homodifier"), Item("coin"), Item("feather")};
  // The first bundle is left out as a whole because magicenergy is still locked, although its
  // other item, an avatar, can be listed. That makes bundle 2 the first in the row and bundle 4
  // the last.
  Offer(List{Bundle(1, List{Item("man"), Item("magicenergy")}), Bundle(2, six), Bundle(3, List{Item("man")}),
             Bundle(4, five)});
  EXPECT_FALSE(shop().DialogBundleSalesHasTime());
  ASSERT_TRUE(Open("4"));
  EXPECT_FALSE(Find("obj_int_dialog_bundle_sales_bundle_1_hub").Exists());
  EXPECT_TRUE(Contains(FirstItem(), "crystalball"));
  // Five items fit without arrows; the bundle of six further down needs them.
  EXPECT_FALSE(IsShown("spr_int_dialog_bundle_sales_mid_items_lft_arrow"));
  EXPECT_FALSE(IsShown("spr_int_dialog_bundle_sales_mid_items_rgt_arrow"));
  EXPECT_FALSE(IsShown(kRight));
  // An item without a count gets the text "x 1", but the label stays hidden.
  EXPECT_EQ(ItemCount(4), "x 1");
  EXPECT_FALSE(ItemCountShown(4));

  player.Tap(kLeft);
  player.Wait(kSettle);
  EXPECT_TRUE(Contains(FirstItem(), "man"));
  player.Tap(kLeft);
  player.Wait(kSettle);
  EXPECT_EQ(ItemCount(2), "x 2");
  EXPECT_TRUE(IsShown("spr_int_dialog_bundle_sales_mid_items_lft_arrow"));
  // At the start of the items the left arrow is shown but dead; one step to the right brings it to
  // life.
  EXPECT_FALSE(player.CanTap("spr_int_dialog_bundle_sales_mid_items_lft_arrow"));
  EXPECT_TRUE(player.Tap("spr_int_dialog_bundle_sales_mid_items_rgt_arrow"));
  EXPECT_TRUE(player.CanTap("spr_int_dialog_bundle_sales_mid_items_lft_arrow"));
  EXPECT_FALSE(IsShown(kLeft));
  player.Tap(kRight);
  player.Wait(kSettle);
  EXPECT_TRUE(Contains(FirstItem(), "man"));

  player.Tap("obj_int_dialog_bundle_sales_item_1");
  EXPECT_TRUE(WaitForWindow("int_dialog_item"));
}

TEST_F(BundleSalesDialogTest, EachCallQueuesItAndAnEmptyListQueuesNothing) {
  StartFreePlay();
  shop().DialogBundleSalesShow({});
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "");

  Offer(List{Bundle(1, List{Item("wand")})});
  // Freezing the queue holds back both calls, so neither can open before the other has been
  // queued.
  Service<WindowQueue>().FreezeWindowQueue(true);
  shop().DialogBundleSalesShow({});
  shop().DialogBundleSalesShow({});
  Service<WindowQueue>().FreezeWindowQueue(false);
  Service<WindowQueue>().ShowWindowFromQueue();
  // Two calls mean two openings, the second coming up once the first is closed.
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(WaitForWindow(kDialog));
    player.Tap("btn_int_dialog_bundle_sales_bot_close");
  }
  EXPECT_TRUE(Closed());
}

TEST_F(BundleSalesDialogTest, AFlaggedBundleOpensItOnceItHasBeenShownAndAnUnlistedOneClosesAtOnce) {
  StartFreePlay();
  const List flagged{Bundle(1, List{Item("wand")}), Bundle(2, List{Item("crystalball")}, Flagged())};
  Offer(flagged);
  ASSERT_TRUE(WaitForWindow(kDialog));
  player.Wait(kSettle);
  EXPECT_EQ(Header(2), "Bundle 2");
  EXPECT_TRUE(Contains(FirstItem(), "crystalball"));
  player.Tap("btn_int_dialog_bundle_sales_top_exit");
  ASSERT_TRUE(Closed());
  // The flag opens the dialog once per bundle: sending the same list again only sets the HUD
  // button's clip back to active.
  Offer(flagged);
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(HudClip(), "bundle_sale_active");

  // Its dialog opens and closes again at every change, and the queue goes on.
  const auto& closes = Watch("interface:window_closed");
  // With magicenergy locked the bundle is never listed, so it never counts as shown and each
  // update opens the dialog anew.
  Offer(List{Bundle(3, List{Item("magicenergy")}, Flagged())});
  Send("Event_Logic_PlayerLevelUp", Record{{"level", 3}, {"rewards", List{}}});
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  EXPECT_EQ(closes.size(), 1u);
  EXPECT_FALSE(shop().DialogBundleSalesOpened());
  player.Tap("btn_int_dialog_levelup_bot_close");
  Offer(List{Bundle(3, List{Item("magicenergy")}, Flagged())});
  player.Wait(1);
  // Three closes: the first empty dialog, the level-up window, and the empty dialog of the second
  // update.
  EXPECT_EQ(closes.size(), 3u);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(Service<WindowQueue>().IsWindowQueueReleased());
}

TEST_F(BundleSalesDialogTest, AChangeWhileOpenRebuildsAndAFlaggedNewcomerComesAfterTheClose) {
  UseDevice("android");
  StartFreePlay();
  Offer(List{Bundle(1, List{Item("wand")}), Bundle(2, List{Item("crystalball")})});
  ASSERT_TRUE(Open("2"));
  EXPECT_TRUE(Contains(FirstItem(), "crystalball"));
  // Bundle 2, on show until now, is missing from the new list, so the dialog falls back to the
  // first. The flagged bundle 3 does not take over the open dialog.
  Offer(List{Bundle(1, List{Item("wand")}), Bundle(3, List{Item("homodifier")}, Flagged())});
  EXPECT_TRUE(Contains(FirstItem(), "wand"));
  EXPECT_FALSE(Find("obj_int_dialog_bundle_sales_bundle_2_hub").Exists());
  EXPECT_EQ(HudClip(), "bundle_sale_static");
  player.PressBack();
  // Nothing asks for the dialog here: closing it lets the waiting flagged bundle open it again, on
  // its own card.
  ASSERT_TRUE(WaitForWindow(kDialog));
  player.Wait(kSettle);
  EXPECT_TRUE(Contains(FirstItem(), "homodifier"));

  player.Tap("btn_int_dialog_bundle_sales_top_info");
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_top_header"), "About the Offers");
}

TEST_F(BundleSalesDialogTest, AChangeHeardOutsideTheGameLevelIsLeftAlone) {
  StartFreePlay();
  Service<Cmn>().levels().RestartGame("menu");
  player.Wait(0.5);
  // Sent after the game level has been left. The flag would open the dialog if the update were
  // kept for the next start.
  Offer(List{Bundle(1, List{Item("wand")}, Flagged())});
  PlayThroughLoading();
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "");
}

}  // namespace
}  // namespace curio::test
