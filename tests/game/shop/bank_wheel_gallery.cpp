#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, BankWheel) {
  StartFreePlay();
  player.Wait(1);
  ASSERT_TRUE(player.Tap("btn_int_panel_top_rgt_bank"));
  ASSERT_TRUE(WaitForWindow("int_dialog_bank"));
  ASSERT_TRUE(player.Tap("obj_int_dialog_curio.diamonds.chest_hub"));
  ASSERT_TRUE(WaitForWindow("int_dialog_bankwheel"));
  player.Wait(1);
  Snap("bank_wheel");
  ASSERT_TRUE(player.Tap("btn_int_dialog_bankwheel_mid_rotate"));
  player.Wait(6);
  Snap("bank_wheel_prize");
}

}  // namespace
}  // namespace curio::test
