/*
 * Runs five shop dialogs through the same course: show, close with the exit button, then hide
 * through the port. The hide must find nothing left to close, so the count of
 * interface:window_closed may rise by one for each dialog and no further.
 */
#include <functional>

#include "game/ports/shop.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

using CloseOnceTest = GameTest;

// A caller may ask for a hide once the player has closed the dialog: that must not close it a second time.
TEST_F(CloseOnceTest, ADialogThatThePlayerClosedIsNotClosedAgainByItsHide) {
  StartFreePlay();
  int odds_closed = 0;
  // The window name also yields the exit button, as in btn_int_dialog_nomoney_top_exit.
  struct Case {
    const char* window;
    std::function<void(ShopOperations&)> show;
    std::function<void(ShopOperations&)> hide;
  };
  const Case cases[] = {
      {"int_dialog_bank_info", [&](ShopOperations& shop) { shop.DlgBankInfoShow([&] { ++odds_closed; }); },
       [](ShopOperations& shop) { shop.DlgBankInfoHide(); }},
      {"int_dialog_nomoney", [](ShopOperations& shop) { shop.DialogNomoneyShow("coin", 100); },
       [](ShopOperations& shop) { shop.DialogNomoneyHide(); }},
      {"int_dialog_chest_unlock",
       [](ShopOperations& shop) {
         shop.DialogChestUnlockShow({"coin", 40}, {}, {});
       },
       [](ShopOperations& shop) { shop.DialogChestUnlockHide(); }},
      {"int_dialog_buy_slotitem", [](ShopOperations& shop) { shop.DialogBuySlotItemShow("crystalball", {}, {}); },
       [](ShopOperations& shop) { shop.DialogBuySlotItemHide(); }},
      {"int_dialog_cooldown_reset",
       [](ShopOperations& shop) {
         shop.DialogCooldownResetShow({.price = {"diamond", 5}, .func_gettime = [] { return Seconds{600}; }});
       },
       [](ShopOperations& shop) { shop.DialogCooldownResetHide(); }},
  };
  const std::vector<Value>& closed = Watch("interface:window_closed");
  const std::vector<Value>& nomoney_closed = Watch("int_dialog_nomoney:close");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ShopOperations& shop = Int<ShopOperations>();
    // The watched list keeps growing from case to case, so each one measures from its own start.
    const std::size_t before = closed.size();
    c.show(shop);
    ASSERT_TRUE(WaitForWindow(c.window));
    ASSERT_TRUE(player.Tap(Concat("btn_", c.window, "_top_exit")));
    player.Wait(1);
    ASSERT_EQ(closed.size(), before + 1);

    c.hide(shop);
    // Gives a second close time to arrive before the count is read again.
    player.Wait(1);
    EXPECT_EQ(closed.size(), before + 1);
    EXPECT_EQ(TopWindow(), "");
  }
  // Besides the window event, the callback of the odds dialog and the message of the nomoney
  // dialog must each have come just once.
  EXPECT_EQ(odds_closed, 1);
  EXPECT_EQ(nomoney_closed.size(), 1u);
}

}  // namespace
}  // namespace curio::test
