/*
 * Takes gallery pictures of the halloween trade dialog with items put in, on the default device
 * and on a wide phone.
 */
#include "game/ports/social.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class TradeGallery : public Gallery {
 protected:
  void Show() {
    UseSeason("halloween");
    StartFreePlay();
    GiveItem("ghosthalloween", 7);
    GiveItem("ghosttrap", 2);
    Int<SocialOperations>().DialogTradeShow("halloween");
    ASSERT_TRUE(WaitForWindow("int_dialog_trade"));
    player.Wait(0.3);
    // Six of the seven go in, so one is left to show beside the button.
    for (int i = 0; i < 6; ++i) player.Tap("btn_int_dialog_trade_ghosthalloween_add_button");
    player.Wait(0.5);
  }
};

TEST_F(TradeGallery, Trade) {
  Show();
  Snap("trade");
}

TEST_F(TradeGallery, TradeOnAWidePhone) {
  // Must come before Show, which starts the game.
  UseDevice("android", Size{2340, 1080});
  Show();
  Snap("trade_android");
}

}  // namespace
}  // namespace curio::test
