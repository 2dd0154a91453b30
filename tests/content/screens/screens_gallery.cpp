#include "game/ports/screens.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class ScreensGallery : public Gallery {
 protected:
  void OpenInventory() {
    for (const char* item : {"phoenixkey", "feather", "old_letter", "moonstone", "snowgriffin", "trout", "compass"})
      GiveItem(item, 2);
    player.TapWhenReady("btn_int_button_inventory");
    player.Wait(2);
  }
};

TEST_F(ScreensGallery, Inventory) {
  StartFreePlay();
  OpenInventory();
  Snap("screen_inventory");
  player.Tap(Int<ScreenHooks>().Inventory_FindItem("phoenixkey").value_or(""));
  player.Wait(1);
  Snap("screen_inventory_popup");
}

TEST_F(ScreensGallery, InventoryOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  StartFreePlay();
  OpenInventory();
  player.Tap(Int<ScreenHooks>().Inventory_FindItem("snowgriffin").value_or(""));
  player.Wait(1);
  Snap("screen_inventory_phone");
}

TEST_F(ScreensGallery, Laboratory) {
  BeforeStart([this] { SetLevel(6); });
  StartFreePlay();
  GiveItem("moonstone", 1);
  player.TapWhenReady("btn_int_button_laboratory");
  player.Wait(2);
  Snap("screen_laboratory");
}

}  // namespace
}  // namespace curio::test
