/*
 * Takes gallery pictures of the dialogs for sending a gift and an item, each on the default device
 * and on a wide phone. Both helpers start the game and open the dialog with empty actions, since
 * nothing is tapped.
 */
#include "engine/packets.h"
#include "game/ports/social.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class SendDialogsGallery : public Gallery {
 protected:
  void Gift(std::string_view device) {
    if (device != "pc") UseDevice(device, Size{2340, 1080});
    StartFreePlay();
    // Four gifts in stock against a price of one.
    GiveItem("gift", 4);
    Int<SocialOperations>().DialogSendGiftShow({"gift", 1}, {}, {});
    ASSERT_TRUE(WaitForWindow("int_dialog_send_gift"));
    player.Wait(0.5);
  }
  void Item(std::string_view device) {
    if (device != "pc") UseDevice(device, Size{2340, 1080});
    // The feature is switched on before the start, so that the coin offer is there when the dialog
    // opens.
    BeforeStart([this] { engine().packets().SetFeature("send_item_for_coin", true); });
    StartFreePlay();
    Int<SocialOperations>().DialogSendItemShow("crystalball", {}, {});
    ASSERT_TRUE(WaitForWindow("int_dialog_send_item"));
    player.Wait(0.5);
  }
};

TEST_F(SendDialogsGallery, SendGift) {
  Gift("pc");
  Snap("send_gift");
}

TEST_F(SendDialogsGallery, SendGiftOnAWidePhone) {
  Gift("android");
  Snap("send_gift_android");
}

TEST_F(SendDialogsGallery, SendItem) {
  Item("pc");
  Snap("send_item");
}

TEST_F(SendDialogsGallery, SendItemOnAWidePhone) {
  Item("android");
  Snap("send_item_android");
}

}  // namespace
}  // namespace curio::test
