/*
 * Takes pictures of the rewarded-video offers: two set on the inventory button, then the bank
 * opened for coins on the default android screen and on a 2340 by 1080 one. Each test starts free
 * play, opens what it shows and waits before the snap.
 */
#include "game/ports/shop.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, RewardedVideo) {
  UseDevice("android");
  StartFreePlay();
  Int<ShopOperations>().ShowBtnRewardedVideo(
      "btn_int_button_inventory", {.type = "VID_BonusItem", .pos = {-260, -120}, .item = "crystalball", .count = 2});
  Int<ShopOperations>().ShowBtnRewardedVideo("btn_int_button_inventory",
                                             {.type = "VID_CooldownHO", .pos = {0, -100}, .cur_time = 600});
  player.Wait(0.5);
  Snap("rewarded_video");
}

TEST_F(Gallery, RewardedVideoInTheBank) {
  UseDevice("android");
  StartFreePlay();
  Int<ShopOperations>().DialogBankShow("coins");
  // A failed assertion ends the test here, so no picture is taken of a bank that did not open.
  ASSERT_TRUE(WaitForWindow("int_dialog_bank"));
  player.Wait(1);
  Snap("rewarded_video_bank");
}

TEST_F(Gallery, RewardedVideoInTheBankOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  StartFreePlay();
  Int<ShopOperations>().DialogBankShow("coins");
  ASSERT_TRUE(WaitForWindow("int_dialog_bank"));
  player.Wait(1);
  Snap("rewarded_video_bank_wide");
}

}  // namespace
}  // namespace curio::test
