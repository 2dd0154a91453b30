/*
 * Opens the cooldown window with time sources of the test's own and checks its countdown, its
 * buttons, its balances and the ways it closes. EndingIn supplies a remaining time that shrinks
 * with the game's clock, Open shows the window and waits for it, and Countdown reads the rolling
 * digits back from their positions. Time moves only as the simulated player waits or acts, so the
 * waits are chosen to fall just before or after a second that matters.
 */
#include <cmath>

#include "engine/clock.h"
#include "engine/documents/db_query.h"
#include "game/ports/shop.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_cooldown_reset";
constexpr char kAccept[] = "btn_int_dialog_cooldown_reset_bot_close";
constexpr char kExit[] = "btn_int_dialog_cooldown_reset_top_exit";

class CooldownResetDialogTest : public GameTest {
 protected:
  // A device with a back key.
  CooldownResetDialogTest() {
    UseDevice("android");
    StartFreePlay();
  }

  // A cooldown that ends so many seconds from now, by the game's clock.
  Callback<Seconds()> EndingIn(Seconds seconds) {
    // The end is fixed once, here, and each later call measures the distance to it: EndingIn(125)
    // gives 123.5 after a second and a half, and a negative number once the end has passed. The
    // callback holds this, so it must not outlive the fixture.
    const double end = engine().clock().PreciseNow() + seconds;
    return [this, end] { return end - engine().clock().PreciseNow(); };
  }

  void Open(CooldownResetParams params) {
    Int<ShopOperations>().DialogCooldownResetShow(params);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test body would
    // carry on without the window.
    ASSERT_TRUE(WaitForWindow(kDialog));
  }

  // The glyphs that stand in the slits of the countdown.
  std::string Countdown() const {
    std::string digits;
    for (const char* digit : {"h1", "h2", "m1", "m2", "s1", "s2"}) {
      const Object column = Find(Concat("txt_int_dialog_cooldown_reset_mid_timer_timer_", digit));
      const double line = 1 - column.Parent().y() / column.style().size;
      // A column caught between two lines gives a fraction and reads as "?", so a digit that is
      // still rolling cannot pass for a settled one. Hidden columns add nothing, which is why 125
      // seconds reads "0205" with no hours in front.
      if (column.visible()) digits += line == std::floor(line) ? Split(column.text(), '\n').at(std::lround(line)) : "?";
    }
    return digits;
  }
};

TEST_F(CooldownResetDialogTest, CountsTheTimeDownAndClosesWhenNoSecondIsLeft) {
  int accepted = 0;
  int rejected = 0;
  Open({.id_header = "str_int_dialog_puzzle_cooldown_reset_header",
        .id_description = "str_int_dialog_puzzle_cooldown_reset_desc",
        .func_gettime = EndingIn(125),
        .func_accept = [&] { ++accepted; },
        .func_reject = [&] { ++rejected; }});
  EXPECT_EQ(TextOf("txt_int_dialog_cooldown_reset_top_header"), "The Puzzle Rests");
  EXPECT_EQ(Countdown(), "0205");
  player.Wait(1.5);  // the digits take a while to roll
  EXPECT_EQ(Countdown(), "0204");

  // With the wait above this makes 123.5 of the 125 seconds, so the window must still stand. The
  // next 1.5 seconds carry it past the end.
  player.Wait(122);
  EXPECT_EQ(TopWindow(), kDialog);
  player.Wait(1.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(Find("obj_int_dialog_cooldown_reset_mid_timer_timer").Exists());
  // Running out of time is neither an accept nor a reject, so neither action may run.
  EXPECT_EQ(accepted + rejected, 0);
}

TEST_F(CooldownResetDialogTest, OpensAndClosesAtTheFirstTickWhenTheTimeIsOver) {
  // A time that is already over does not stop the window from opening. It still stands after 0.6
  // seconds and is gone after 1.6, closed by its first tick.
  for (const Seconds left : {0.0, -1.0}) {
    Open({.func_gettime = [left] { return left; }, .func_accept = [] {}});
    player.Wait(0.6);
    EXPECT_EQ(TopWindow(), kDialog);
    player.Wait(1);
    EXPECT_EQ(TopWindow(), "");
  }
}

TEST_F(CooldownResetDialogTest, AcceptRunsTheCallersPurchaseOnceAndCloses) {
  int accepted = 0;
  Open({.price = {"diamond", 1500}, .func_gettime = EndingIn(600), .func_accept = [&] { ++accepted; }});
  EXPECT_EQ(TextOf("txt_int_dialog_cooldown_reset_bot_close_count"), "1,500");
  EXPECT_EQ(Find("spr_int_dialog_cooldown_reset_bot_close_icon").clip(), "icon_diamonds");
  EXPECT_TRUE(Contains(Find("grd_int_dialog_cooldown_reset_bot_close_bg").resource(), "grd_dialog_bot_button_2"));

  // A second show while it is open changes nothing.
  Int<ShopOperations>().DialogCooldownResetShow({.price = {"coin", 7}, .func_accept = [] {}});
  EXPECT_EQ(TextOf("txt_int_dialog_cooldown_reset_bot_close_count"), "1,500");

  player.Tap(kAccept);
  EXPECT_EQ(accepted, 1);
  // The accept action here hides nothing, yet the window goes: unlike the chest confirmation, this
  // one closes itself after accepting.
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(CooldownResetDialogTest, TheCallersRejectTakesThePlaceOfClosingButTheBackKeyCloses) {
  int rejected = 0;
  Open({.func_gettime = EndingIn(600), .func_accept = [] {}, .func_reject = [&] { ++rejected; }});
  player.Tap(kExit);
  EXPECT_EQ(rejected, 1);
  EXPECT_EQ(TopWindow(), kDialog);
  player.PressBack();
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(rejected, 1);

  // With no reject action the exit button falls back to closing the window.
  Open({.func_gettime = EndingIn(600), .func_accept = [] {}});
  player.Tap(kExit);
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(CooldownResetDialogTest, AStatsEventRewritesOnlyTheBalancesThatItCarries) {
  GiveItem("coin", 500);
  Query(DbQuery::Delete("player/items:name").Like("diamond"));
  Open({.func_gettime = EndingIn(600), .func_accept = [] {}});
  EXPECT_EQ(TextOf("txt_int_dialog_cooldown_reset_mid_price_gold_count"), "500");
  EXPECT_EQ(TextOf("txt_int_dialog_cooldown_reset_mid_price_diamonds_count"), "0");

  // The new balance reaches the open window without the test sending an event for it.
  GiveItem("diamond", 25);
  EXPECT_EQ(TextOf("txt_int_dialog_cooldown_reset_mid_price_diamonds_count"), "25");
  // The event names the balance "coins" while the item is "coin". Diamonds are absent from it and
  // keep their 25.
  Send("Event_Logic_PlayerStatsChanged", Record{{"coins", 1234}});
  EXPECT_EQ(TextOf("txt_int_dialog_cooldown_reset_mid_price_gold_count"), "1,234");
  EXPECT_EQ(TextOf("txt_int_dialog_cooldown_reset_mid_price_diamonds_count"), "25");
  EXPECT_LT(Find("obj_int_dialog_cooldown_reset_mid_price_gold").x(),
            Find("obj_int_dialog_cooldown_reset_mid_price_diamonds").x());

  player.Tap(kExit);
  player.Wait(0.5);
  // A closed window no longer listens: its text can still be found, but it keeps the last number
  // it showed.
  Send("Event_Logic_PlayerStatsChanged", Record{{"coins", 9}});
  EXPECT_EQ(TextOf("txt_int_dialog_cooldown_reset_mid_price_gold_count"), "1,234");
}

}  // namespace
}  // namespace curio::test
