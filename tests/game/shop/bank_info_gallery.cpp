/*
 * Takes a picture of the odds dialog, opened from the bank, half a second after its window has
 * come up.
 */
#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, BankOdds) {
  StartFreePlay();
  player.Wait(1);
  ASSERT_TRUE(player.Tap("btn_int_panel_top_rgt_bank"));
  ASSERT_TRUE(WaitForWindow("int_dialog_bank"));
  ASSERT_TRUE(player.Tap("btn_int_dialog_bank_mid_button_odds"));
  ASSERT_TRUE(WaitForWindow("int_dialog_bank_info"));
  player.Wait(0.5);
  Snap("bank_odds");
}

}  // namespace
}  // namespace curio::test
