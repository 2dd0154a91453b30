/*
 * Takes pictures of the bundle offers at level 4, opened from the HUD button: two on the default
 * device, of the first bundle and of a later one, and one on a phone.
 */
#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, BundleSales) {
  BeforeStart([this] { SetLevel(4); });
  StartFreePlay();
  GiveItem("essence", 12);
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_bundle_sales"));
  ASSERT_TRUE(WaitForWindow("int_dialog_bundle_sales"));
  player.Wait(0.5);
  Snap("bundle_sales");
  // Two steps to the right bring up the third bundle in the list.
  player.Tap("spr_int_dialog_bundle_sales_mid_bundles_rgt_arrow");
  player.Tap("spr_int_dialog_bundle_sales_mid_bundles_rgt_arrow");
  player.Wait(0.5);
  Snap("bundle_sales_timed");
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

TEST_F(Gallery, BundleSalesOnAPhone) {
  UseDevice("iphonex");
  BeforeStart([this] { SetLevel(4); });
  StartFreePlay();
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_bundle_sales"));
  ASSERT_TRUE(WaitForWindow("int_dialog_bundle_sales"));
  player.Wait(0.5);
  Snap("bundle_sales_phone");
}

}  // namespace
}  // namespace curio::test
