/*
 * Opens the cooldown, slot item and chest windows in free play and snaps a picture of each, after
 * half a second for the window to settle.
 */
#include "game/ports/shop.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, CooldownReset) {
  StartFreePlay();
  // The time source returns a constant, so the countdown stands still and the picture does not
  // depend on the moment it is taken: 4000 seconds is 1 hour, 6 minutes and 40 seconds.
  Int<ShopOperations>().DialogCooldownResetShow({.id_header = "str_int_dialog_puzzle_cooldown_reset_header",
                                                 .id_description = "str_int_dialog_puzzle_cooldown_reset_desc",
                                                 .price = {"diamond", 1500},
                                                 .func_gettime = [] { return Seconds{4000}; },
                                                 .func_accept = [] {}});
  ASSERT_TRUE(WaitForWindow("int_dialog_cooldown_reset"));
  player.Wait(0.5);
  Snap("cooldown_reset");
}

TEST_F(Gallery, SlotItemAndChest) {
  StartFreePlay();
  GiveItem("essence", 12);
  Int<ShopOperations>().DialogBuySlotItemShow("pr+_table_globe", {}, {});
  ASSERT_TRUE(WaitForWindow("int_dialog_buy_slotitem"));
  player.Wait(0.5);
  Snap("buy_slotitem");
  // Clears the first window away so that it cannot show in the chest's picture.
  CloseAllWindows();

  Int<ShopOperations>().DialogChestUnlockShow({"coin", 250}, {}, {});
  ASSERT_TRUE(WaitForWindow("int_dialog_chest_unlock"));
  player.Wait(0.5);
  Snap("chest_unlock");
}

}  // namespace
}  // namespace curio::test
