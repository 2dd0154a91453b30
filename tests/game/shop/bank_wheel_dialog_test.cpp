/*
 * Checks the prize wheel that a purchase in the bank earns, from its opening to the reward request
 * sent to the core. Start puts the rows in place and boots the game; a test then either buys coins
 * through the bank, which leaves the bank beneath the wheel, or opens the wheel directly from the
 * shop port. The outcome is steered by the chances in the rows, so the tests need no control over
 * randomness. Rewards are counted through the sent Event_AddReward events.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "core/store/bank.h"
#include "engine/device.h"
#include "game/ports/shop.h"
#include "game/runtime/cmn.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr char kWheel[] = "int_dialog_bankwheel";
constexpr char kRotate[] = "btn_int_dialog_bankwheel_mid_rotate";
constexpr char kInfoBox[] = "wnd_int_dialog_common_information";
constexpr double kTurn = 2 * std::numbers::pi;
// Covers a spin and the payout that closes the wheel after it. The first test splits this time in
// two, to look at the stopped wheel before it goes.
constexpr Seconds kSpinAndPayout = 9;

Value Row(std::string_view name, int count, int chance) {
  return Record{{"name", name}, {"count", count}, {"chance", chance}};
}

class BankWheelDialogTest : public GameTest {
 protected:
  void Start(const List& rows) {
    // The rows have to be in the content before the game starts on it.
    content.Replace("bank_wheel", rows);
    StartFreePlay();
  }
  // Buys the cheapest coins in the bank, as a player would.
  void Buy() {
    Int<ShopOperations>().DialogBankShow("coins");
    ASSERT_TRUE(WaitForWindow("int_dialog_bank"));
    const bool android = engine().device().IsAndroid();
    // On Android the names of the lots carry a prefix, which gives
    // obj_int_dialog_android.curio.coins.pouch_hub.
    ASSERT_TRUE(player.Tap(Concat("obj_int_dialog_", android ? "android." : "", "curio.coins.pouch_hub")));
    player.Wait(0.5);
  }
  bool IsOpen() { return Int<ShopOperations>().DialogBankwheelIsOpen(); }
};

TEST_F(BankWheelDialogTest, APurchaseEarnsOneSpinThatLandsOnItsPrize) {
  // Only the wand has a chance above zero, so the second of the four sectors must win.
  Start(List{Row("coin", 100, 0), Row("wand", 2, 5), Row("diamond", 10, 0), Row("crystalball", 1, 0)});
  const std::vector<Value>& prizes = Watch("interface:bankwheel_reward");
  EXPECT_FALSE(IsOpen());
  Buy();
  ASSERT_TRUE(WaitForWindow(kWheel));
  EXPECT_TRUE(IsOpen());
  // A second purchase before the spin leaves the one wheel as it is.
  Send("Event_Purchase_Finished", Record{{"result", true}});
  // With four sectors, sector n stands at n quarter turns: the first at kTurn / 4, the fourth at a
  // whole kTurn.
  EXPECT_NEAR(Find("obj_int_dialog_bankwheel_sector_4").angle(), kTurn, 1e-9);
  EXPECT_NEAR(Find("obj_int_dialog_bankwheel_sector_1").angle(), kTurn / 4, 1e-9);

  ASSERT_TRUE(player.Tap(kRotate));
  EXPECT_FALSE(player.CanTap(kRotate));
  player.Wait(5.3);
  // The winning second sector stands at half a turn, so the circle has to stop at minus half a
  // turn to bring it under the marker.
  EXPECT_NEAR(Find("obj_int_dialog_bankwheel_mid_circle").angle(), -kTurn / 2, 1e-9);
  EXPECT_TRUE(Find("pfx_int_dialog_bankwheel_mid_round").IsInside(Find("obj_int_dialog_bankwheel_sector_2")));
  // The stopped wheel still covers the bank; its lots can be tapped again only after the payout
  // has closed it.
  EXPECT_FALSE(player.CanTap("obj_int_dialog_curio.coins.purse_hub"));
  player.Wait(kSpinAndPayout - 5);

  // The request to the core carries the random flag, while the reward message on the interface has
  // just the name and count.
  EXPECT_THAT(Sent("Event_AddReward"), ElementsAre(Record{{"name", "wand"}, {"count", 2}, {"random", false}}));
  EXPECT_THAT(prizes, ElementsAre(Record{{"name", "wand"}, {"count", 2}}));
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(TopWindow(), "int_dialog_bank");
  EXPECT_TRUE(player.CanTap("obj_int_dialog_curio.coins.purse_hub"));
}

// Over the bank, whose title and exit stay where they are beneath it.
TEST_F(BankWheelDialogTest, ItsTitleStandsClearOfTheBanksAndItsCloseButtonInTheScreensCorner) {
  const struct {
    std::string device;
    std::optional<Size> screen;
  } cases[] = {{"pc", {}}, {"android", Size{2340, 1080}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.device);
    // The device is set before Start, so each case boots its own game on the right screen.
    UseDevice(test.device, test.screen);
    Start(List{Row("coin", 100, 100)});
    Buy();
    ASSERT_TRUE(WaitForWindow(kWheel));
    EXPECT_FALSE(
        Find("spr_int_dialog_bankwheel_top_header_plaque").Intersects("spr_int_dialog_bank_top_header_plaque"));
    const Size screen = Service<Cmn>().GetScreenSize();
    const Rect close = Find("btn_int_dialog_bankwheel_top_close").ScreenBounds().value();
    // The button must lie wholly on the screen and also hug the top right corner. For a size of
    // 2340 by 1080, its right edge may be at most 117 from the side and its top less than 54 from
    // the upper edge.
    EXPECT_TRUE(close.x >= 0 && close.y >= 0 && close.Right() <= screen.w && close.Bottom() <= screen.h);
    EXPECT_GT(close.Right(), screen.w - 0.05 * screen.w);
    EXPECT_LT(close.y, 0.05 * screen.h);
    ASSERT_TRUE(player.Tap("btn_int_dialog_bankwheel_top_close"));
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(TopWindow(), "int_dialog_bank");
  }
}

TEST_F(BankWheelDialogTest, RowsOfOneNamePayTheFirstAndOnlyTheTextTrueIsRandom) {
  // Two coin rows act as one prize that pays the first row's 100. The flag is compared as text:
  // the string "true" makes the prize random, while the boolean true and the string "false" both
  // leave it fixed.
  const struct {
    List rows;
    Value request;
  } cases[] = {
      {{Row("coin", 100, 30), Row("coin", 500, 20)}, Record{{"name", "coin"}, {"count", 100}, {"random", false}}},
      {{Row("tool_chest", 1, 60).Set("random", "true")},
       Record{{"name", "tool_chest"}, {"count", 1}, {"random", true}}},
      {{Row("tool_chest", 1, 60).Set("random", true)}, Record{{"name", "tool_chest"}, {"count", 1}, {"random", false}}},
      {{Row("tool_chest", 1, 60).Set("random", "false")},
       Record{{"name", "tool_chest"}, {"count", 1}, {"random", false}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.request.Describe());
    Start(test.rows);
    const std::vector<Value>& prizes = Watch("interface:bankwheel_reward");
    Int<ShopOperations>().DialogBankwheelShow();
    ASSERT_TRUE(WaitForWindow(kWheel));
    player.Tap(kRotate);
    player.Wait(kSpinAndPayout);
    // One request is expected in every round, so the record of sent events has to begin anew with
    // each Start.
    EXPECT_THAT(Sent("Event_AddReward"), ElementsAre(test.request));
    ASSERT_EQ(prizes.size(), 1u);
    // For a random prize the core picks one of the tools that it stands for.
    const std::string granted = prizes[0]["name"].Text();
    if (test.request["random"].Flag()) {
      EXPECT_THAT(granted, testing::AnyOf("crystalball", "wand", "homodifier"));
    } else {
      EXPECT_EQ(granted, test.request["name"]);
    }
  }
}

TEST_F(BankWheelDialogTest, AWheelWithNothingToWinClosesWithoutAPrize) {
  // Neither an empty list nor chances of 0 and -5 leave anything to draw from. The wheel still
  // opens, then closes without a request and gives the screen back to the HUD.
  for (const List& rows : {List{}, List{Row("coin", 100, 0), Row("wand", 1, -5)}}) {
    Start(rows);
    Int<ShopOperations>().DialogBankwheelShow();
    ASSERT_TRUE(WaitForWindow(kWheel));
    player.Tap(kRotate);
    player.Wait(kSpinAndPayout);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(TopWindow(), "");
    EXPECT_TRUE(Sent("Event_AddReward").empty());
    EXPECT_TRUE(player.CanTap("btn_int_panel_top_rgt_bank"));
  }
}

TEST_F(BankWheelDialogTest, AClosedWheelPaysNothingAndOpensAgainAtRest) {
  Start(List{Row("coin", 100, 50), Row("wand", 2, 50)});
  // The first round closes an untouched wheel, the second one in the middle of its spin.
  for (const bool spun : {false, true}) {
    Int<ShopOperations>().DialogBankwheelShow();
    ASSERT_TRUE(WaitForWindow(kWheel));
    EXPECT_EQ(Find("obj_int_dialog_bankwheel_mid_circle").angle(), 0);
    if (spun) player.Tap(kRotate);
    player.Tap("btn_int_dialog_bankwheel_top_close");
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen());
  }
  Int<ShopOperations>().DialogBankwheelShow();
  ASSERT_TRUE(WaitForWindow(kWheel));
  // Waiting out a whole spin and payout shows that the spin cut short earlier neither pays late
  // nor turns the reopened wheel.
  player.Wait(kSpinAndPayout);
  EXPECT_TRUE(player.CanTap(kRotate));
  EXPECT_TRUE(Sent("Event_AddReward").empty());
  // Two rows make two sectors; a third would mean that reopening had added to the old ones.
  EXPECT_FALSE(Find("obj_int_dialog_bankwheel_sector_3").Exists());
}

TEST_F(BankWheelDialogTest, TheBackKeyClosesTheIdleWheelAndWaitsOutASpin) {
  UseDevice("android");
  Start(List{Row("coin", 100, 100)});
  // The spinning round comes first: Back is ignored there, and the long wait at the end lets the
  // spin pay and close the wheel before the idle round opens it again.
  for (const bool spinning : {true, false}) {
    Int<ShopOperations>().DialogBankwheelShow();
    ASSERT_TRUE(WaitForWindow(kWheel));
    if (spinning) player.Tap(kRotate);
    player.Wait(1);
    player.PressBack();
    player.Wait(0.5);
    EXPECT_EQ(IsOpen(), spinning);
    EXPECT_FALSE(engine().device().quit_requested());
    player.Wait(kSpinAndPayout);
  }
  // The one reward belongs to the spinning round; the idle wheel closed by Back pays nothing.
  EXPECT_EQ(Sent("Event_AddReward").size(), 1u);
}

TEST_F(BankWheelDialogTest, AfterASecondBootThePurchaseStillEarnsOneWholeWheel) {
  Start(List{Row("coin", 100, 50), Row("wand", 2, 50)});
  Buy();
  ASSERT_TRUE(WaitForWindow(kWheel));
  // The level is left with the wheel still open and unspun, so whatever the first boot set up must
  // not linger into the second.
  Service<Cmn>().levels().LevelSwitch("level1");
  PlayThroughLoading();

  Buy();
  ASSERT_TRUE(WaitForWindow(kWheel));
  EXPECT_TRUE(Find("obj_int_dialog_bankwheel_sector_2").IsOnScreen());
  // Events are counted across both boots: two purchases, but one reward, as only the second wheel
  // was spun.
  EXPECT_EQ(Sent("Event_Purchase_Finished").size(), 2u);
  player.Tap(kRotate);
  player.Wait(kSpinAndPayout);
  EXPECT_EQ(Sent("Event_AddReward").size(), 1u);
  EXPECT_EQ(TopWindow(), "int_dialog_bank");
}

TEST_F(BankWheelDialogTest, AFailedPurchaseSaysSoInsteadOfOpeningTheWheel) {
  Start(List{Row("coin", 100, 100)});
  // The refusal comes from the core's bank, so the purchase takes its usual path up to the answer.
  Core<core::Bank>().SetDeclining(true);
  const int coins = CountOf("coin");
  Buy();
  ASSERT_TRUE(WaitForWindow(kInfoBox));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_mid_description"),
            "The purchase did not go through. You have not been charged.");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(CountOf("coin"), coins);
  player.Tap("btn_int_dialog_common_information_bot_close");
  player.Wait(0.4);
  EXPECT_EQ(TopWindow(), "int_dialog_bank");
}

}  // namespace
}  // namespace curio::test
