/*
 * Takes pictures of the prize wheel at rest and after a spin, over the bank on a computer and on a
 * wide phone, and once at rest with no bank beneath it.
 */
#include "game/ports/shop.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class BankWheelGallery : public Gallery {
 protected:
  void Page(std::string_view suffix) {
    StartFreePlay();
    player.Wait(1);
    ASSERT_TRUE(player.Tap("btn_int_panel_top_rgt_bank"));
    ASSERT_TRUE(WaitForWindow("int_dialog_bank"));
    // A non-empty suffix does two jobs: it picks the Android name of the lot and marks the names
    // of the pictures.
    ASSERT_TRUE(player.Tap(Concat("obj_int_dialog_", suffix.empty() ? "" : "android.", "curio.diamonds.chest_hub")));
    ASSERT_TRUE(WaitForWindow("int_dialog_bankwheel"));
    player.Wait(1);
    Snap(Concat("bank_wheel", suffix));
    ASSERT_TRUE(player.Tap("btn_int_dialog_bankwheel_mid_rotate"));
    // Long enough for the spin to end, short enough to catch the prize on screen.
    player.Wait(6);
    Snap(Concat("bank_wheel_prize", suffix));
  }
};

TEST_F(BankWheelGallery, OnAComputer) { Page(""); }

// As after the shortfall box's purchase, which closes that box first.
TEST_F(BankWheelGallery, OverTheMap) {
  StartFreePlay();
  player.Wait(1);
  Int<ShopOperations>().DialogBankwheelShow();
  ASSERT_TRUE(WaitForWindow("int_dialog_bankwheel"));
  player.Wait(1);
  Snap("bank_wheel_map");
}

TEST_F(BankWheelGallery, OnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  Page("_android");
}

}  // namespace
}  // namespace curio::test
