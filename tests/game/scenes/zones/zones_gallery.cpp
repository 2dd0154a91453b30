/*
 * Plays two zone scenes through taps and drags and takes a named snapshot at each stage. Every
 * picture shows what the steps before it brought about, so moving a step changes the pictures that
 * follow.
 */
#include "game/scenes/zones/zone_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using ZonesGallery = AtCloseUps<Gallery>;

TEST_F(ZonesGallery, StoneCircle) {
  StartAtCircle(0);
  OpenCircle();
  player.Tap("btn_int_dialog_zz_top_info");
  player.Wait(1);
  Snap("zone_missing_key");
  player.Tap("btn_int_dialog_zz_top_info");
  GiveItem("phoenixkey", 1);
  player.Wait(3);
  Snap("zone_shut");
  player.Drag(kKey, kAltar);
  player.Wait(4.5);
  Snap("zone_open");
}

TEST_F(ZonesGallery, Compass) {
  StartFreePlay();
  BeginCompass(1);
  OpenCompass();
  Snap("compass_in_parts");
  player.Drag(kNeedle, "obj_mtg_compass_arrow_apply");
  player.Wait(2);
  Snap("compass_whole");
}

}  // namespace
}  // namespace curio::test
