/*
 * Checks the item dialog through its modes: what it shows, what it sells and what it tells its
 * caller. Open() passes two callbacks that write into ran: one notes the purchase, the other the
 * close and whether something was bought. The second one runs after the dialog has zoomed out, so
 * tests wait 0.4 seconds before they read it. Wands cost 8 diamonds, from which the expected
 * balances follow.
 */
#include "game/boxes/boxes_test.h"
#include "game/ports/devtools.h"
#include "game/runtime/module.h"
#include "game/runtime/modules.h"

namespace curio::test {
namespace {

using enum ItemDialogMode;

constexpr char kBottom[] = "btn_int_dialog_item_bot_close";
constexpr char kExit[] = "btn_int_dialog_item_top_exit";
constexpr char kCount[] = "txt_int_dialog_item_mid_item_count";
constexpr char kPrice[] = "txt_int_dialog_item_bot_close_count";
constexpr char kDiamonds[] = "txt_int_dialog_item_mid_price_diamonds_count";
constexpr int kWandPrice = 8;

class ItemDialogTest : public BoxesTest {
 protected:
  void StartWith(int wands, int diamonds) {
    StartFreePlay();
    GiveItem("wand", wands);
    GiveItem("diamond", diamonds);
  }

  void Open(ItemDialogMode mode, const std::string& item = "wand") {
    // The flag given to the closing callback tells "bought" from "left". ran therefore holds the
    // whole story of one visit, such as " accept bought".
    boxes().DialogItemShow(mode, item, Note("accept"), [this](bool bought) { ran += bought ? " bought" : " left"; });
    ASSERT_TRUE(WaitForWindow("int_dialog_item"));
  }
};
RUN_ON_PC_AND_ANDROID(ItemDialogTest);

// Buying and sending counts as leaving: its accept action runs and a wand is sold, but the close
// reports " left". The information modes sell nothing and run no callback in either way of
// closing.
TEST_P(ItemDialogTest, EveryModeRunsItsActions) {
  const struct {
    ItemDialogMode mode;
    std::string item, header, after_bottom, after_exit;
    bool stays_open;
    int sold;
  } cases[] = {
      {kBuy, "wand", "Purchase", " accept bought", " left", true, 1},
      {kInfo, "wand", "Magic wand", "", "", false, 0},
      {kBuySend, "wand", "Buy and send", " accept left", " left", true, 1},
      {kBuyAll, "wand", "Buy what is missing", " accept bought", " left", false, 1},
      {kGhostInfo, "ghost_page", "The page boy", "", "", false, 0},
  };
  for (StartFreePlay(); const auto& test : cases) {
    SCOPED_TRACE(test.header);
    // Sets the counts anew for each mode, so one sale leaves 1 wand and 50 - 8 = 42 diamonds.
    GiveItem("wand", 0);
    GiveItem("diamond", 50);
    Open(test.mode, test.item);
    EXPECT_EQ(TextOf("txt_int_dialog_item_top_header"), test.header);
    EXPECT_EQ(IsShown(kPrice), test.sold > 0);
    EXPECT_EQ(IsShown(kDiamonds), test.sold > 0);
    // With no wands owned, the count shows only when buying all, where it tells how many are to be
    // bought. The picture moves aside to make room for it.
    EXPECT_EQ(IsShown(kCount), test.mode == kBuyAll);
    EXPECT_EQ(Find("obj_int_dialog_item_mid_item").x() > 0, test.mode == kBuyAll);
    player.Tap(kBottom);
    EXPECT_EQ(!TopWindow().empty(), test.stays_open);
    CloseAllWindows();
    player.Wait(0.4);
    // Reads ran and empties it in one step, so the second visit starts with nothing noted.
    EXPECT_EQ(std::exchange(ran, {}), test.after_bottom);
    EXPECT_EQ(CountOf("wand"), test.sold);
    EXPECT_EQ(CountOf("diamond"), 50 - test.sold * kWandPrice);

    Open(test.mode, test.item);
    player.Tap(kExit);
    player.Wait(0.4);
    EXPECT_EQ(std::exchange(ran, {}), test.after_exit);
  }
}

TEST_P(ItemDialogTest, BuyingAgainKeepsTheCountAndTheBalanceUpToDate) {
  StartWith(2, 20);
  Open(kBuy);
  EXPECT_EQ(TextOf(kCount), "×2");
  // Two purchases in one visit: 2 + 2 = 4 wands and 20 - 2 * 8 = 4 diamonds.
  player.Tap(kBottom);
  player.Tap(kBottom);
  EXPECT_EQ(TextOf(kCount), "×4");
  EXPECT_EQ(TextOf(kDiamonds), "4");

  // A refused purchase must leave the count alone and not run the accept action, which is why ran
  // holds just two of them below.
  AnswerOnce("Request_Logic_TryBuyItem", Record{{"result", false}});
  player.Tap(kBottom);
  EXPECT_EQ(TextOf(kCount), "×4");

  boxes().DialogItemHide();
  // The dialog is hidden but still zooming out, so the closing callback has not run yet.
  EXPECT_EQ(ran, " accept accept");
  player.Wait(0.4);
  EXPECT_EQ(ran, " accept accept bought");
}

TEST_P(ItemDialogTest, BuyAllSellsWhatIsMissingAndAtLeastOne) {
  const struct {
    // The amount is the number wanted less the 2 owned, and at least 1: 5 - 2 = 3, while 2 - 2 and
    // 1 - 2 both become 1. The second case sets no parameters and gets 1, so the request for 5
    // before it is used up by its own dialog. Parameters for another item do not count either.
    std::optional<BuyAllParams> params;
    int amount;
  } cases[] = {{{{"wand", 5}}, 3}, {{}, 1}, {{{"feather", 5}}, 1}, {{{"wand", 2}}, 1}, {{{"wand", 1}}, 1}};
  StartWith(0, 100);
  for (const auto& [params, amount] : cases) {
    GiveItem("wand", 2);
    if (params) boxes().DialogItemBuyAllParams(*params);
    Open(kBuyAll);
    EXPECT_EQ(TextOf(kCount), Concat("×", amount));
    EXPECT_EQ(TextOf(kPrice), Concat(amount * kWandPrice));
    player.Tap(kBottom);
    EXPECT_EQ(CountOf("wand"), 2 + amount);
    player.Wait(0.4);
  }
}

TEST_P(ItemDialogTest, ACallerHearsOfTheCloseEvenIfTheDialogReopensWhileItZoomsOut) {
  StartWith(0, 50);
  Open(kBuy);
  // An open dialog ignores this request: the tap after it still buys a wand. The later Open()
  // comes during the zoom, and the first caller must hear of the close even so.
  boxes().DialogItemShow(kInfo, "coin");
  player.Tap(kBottom);
  player.Tap(kExit);
  Open(kInfo, "coin");
  EXPECT_EQ(ran, " accept bought");
}

TEST_P(ItemDialogTest, ShowsAnAnimatedAvatarAndTheDailyLimitOfEnergy) {
  const std::string picture = "assets/content/items/man";
  content.Add("items", List{Record{{"name", "man"},
                                   {"type", "IT_Avatar"},
                                   {"type_avatar", "anim"},
                                   {"res", List{picture, picture, picture + "_large"}}}});
  StartFreePlay();
  // An animated avatar uses its large picture on the animation object and hides the sprite. The
  // next item has to switch the two back.
  Open(kInfo, "man");
  EXPECT_EQ(Find("anm_int_dialog_item_mid_item_icon").resource(), picture + "_large");
  EXPECT_FALSE(IsShown("spr_int_dialog_item_mid_item_icon"));
  CloseAllWindows();

  Open(kInfo, "magicenergy");
  EXPECT_TRUE(IsShown("spr_int_dialog_item_mid_item_icon"));
  EXPECT_FALSE(IsShown("anm_int_dialog_item_mid_item_icon"));
  EXPECT_THAT(TextOf("txt_int_dialog_item_mid_description"), testing::HasSubstr(" 20 a day"));
  EXPECT_FALSE(IsShown("txt_int_dialog_item_mid_debug_price"));
  // Without the developer settings the cheat that hands out items is refused.
  EXPECT_FALSE(Send("Request_Logic_CheatGetItem", Record{{"item", "wand"}, {"count", 1}})["result"].Flag());
}

TEST_P(ItemDialogTest, TheEditorShowsThePriceAndHandsOutTheItem) {
  // Set before the start. Together they bring up the debug price and the cheat button, which hands
  // out a wand although the player has no diamonds.
  setup.engine.device.editor = setup.engine.device.developer = true;
  StartWith(0, 0);
  Open(kInfo);
  EXPECT_EQ(TextOf("txt_int_dialog_item_mid_debug_price"), "8 (diamond)");
  ASSERT_TRUE(player.Tap("btn_cheater_increase_dialog_item"));
  EXPECT_EQ(CountOf("wand"), 1);
  player.Tap(kExit);
  // The cheat button goes away with the dialog.
  EXPECT_FALSE(Find("btn_cheater_increase_dialog_item").Exists());
}

}  // namespace
}  // namespace curio::test
