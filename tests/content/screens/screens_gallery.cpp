/*
 * Drives the game to a screen or a building and takes named pictures of it, leaving what they show
 * to the eye. Device, season and level are set before the game starts; items are given and the
 * screen is opened after that, with a wait before each picture so that movement can end.
 * OpenInventory needs a game already running, whereas OpenCardTable starts one itself and so must
 * follow UseDevice and not StartFreePlay.
 */
#include "core/map/map_objects.h"
#include "game/ports/screens.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class ScreensGallery : public Gallery {
 protected:
  void OpenInventory() {
    // Fills the satchel with a varied set, among them the curios whose cards the tests open later.
    for (const char* item :
         {"phoenixkey", "feather", "old_letter", "moonstone", "snowgriffin", "trout", "compass", "coach_horn"})
      GiveItem(item, 2);
    player.TapWhenReady("btn_int_button_inventory");
    player.Wait(2);
  }
  // The workshop's card table, mended and opened, with the second prize chosen.
  void OpenCardTable() {
    StartFreePlay("rm_keymasterworkshop");
    // Setting the state skips the play that would earn the building. The wait lets the map follow
    // before its gate is tapped.
    Core<core::MapObjects>().SetState("bld_personaltable", MapObjectState::kOwned);
    player.Wait(2);
    player.TapWhenReady("obj_keymasterworkshop_bld_personaltable_gate");
    player.Wait(2);
    player.Tap("obj_bld_personaltable_mid_prize_2");
  }
};

TEST_F(ScreensGallery, Inventory) {
  StartFreePlay();
  OpenInventory();
  Snap("screen_inventory");
  // The object to tap is looked up by the curio's name, so the test does not depend on its place
  // in the satchel. If nothing is found, an empty name is passed on.
  player.Tap(Int<ScreenHooks>().Inventory_FindItem("phoenixkey").value_or(""));
  player.Wait(1);
  Snap("screen_inventory_popup");
  // The card of the curio that nothing needs, which the essence Find opens.
  player.TapAt({60, 700});
  player.Wait(1);
  player.Tap(Int<ScreenHooks>().Inventory_FindItem("coach_horn").value_or(""));
  player.Wait(1);
  Snap("screen_inventory_popup_spare");
}

TEST_F(ScreensGallery, InventoryOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  StartFreePlay();
  OpenInventory();
  player.Tap(Int<ScreenHooks>().Inventory_FindItem("snowgriffin").value_or(""));
  player.Wait(1);
  Snap("screen_inventory_phone");
}

TEST_F(ScreensGallery, InventoryOnATablet) {
  UseDevice("ios", Size{2048, 1536});
  StartFreePlay();
  OpenInventory();
  Snap("screen_inventory_tablet");
}

// The season's trim on the top panel beside the essence that the open satchel counts.
TEST_F(ScreensGallery, InventoryAtChristmas) {
  UseSeason("christmas");
  StartFreePlay();
  // Given before the satchel opens, so that the count is already 37 when the panel appears.
  GiveItem("essence", 37);
  OpenInventory();
  Snap("screen_inventory_christmas");
}

// The scenes' magic wand beside the season's frost wand, and what the Great Book tells of itself.
TEST_F(ScreensGallery, InventoryOfTheWandsAndTheGreatBook) {
  UseSeason("christmas");
  StartFreePlay();
  // These come on top of the eight curios that OpenInventory adds.
  for (const char* item : {"wand", "christmas_magicwand", "greatbook"}) GiveItem(item, 1);
  OpenInventory();
  Snap("screen_inventory_wands");
  player.Tap(Int<ScreenHooks>().Inventory_FindItem("greatbook").value_or(""));
  player.Wait(1);
  Snap("screen_inventory_greatbook");
}

TEST_F(ScreensGallery, Laboratory) {
  BeforeStart([this] { SetLevel(6); });
  StartFreePlay();
  // GiveItem sets the count and does not add to it, so this leaves the player without a moonstone.
  GiveItem("moonstone", 0);
  player.TapWhenReady("btn_int_button_laboratory");
  player.Wait(2);
  Snap("screen_laboratory");
}

TEST_F(ScreensGallery, Buildings) {
  StartFreePlay();
  Core<core::MapObjects>().SetState("bld_wyverntower", MapObjectState::kOwned);
  player.Wait(2);
  player.TapWhenReady("obj_intersection_bld_wyverntower_gate");
  player.Wait(2);
  Snap("building_wyverntower");
  // Taps the pack button of boxes 1, 2 and 3 in turn, so the second picture shows the ship after
  // the packing.
  for (int box = 1; box <= 3; ++box) player.Tap(Concat("btn_bld_wyverntower_ship_mid_boxes_box_", box, "_pack"));
  player.Wait(1);
  Snap("building_wyverntower_send");
}

TEST_F(ScreensGallery, WanderingTroupe) {
  StartFreePlay("rm_castlesquare");
  Core<core::MapObjects>().SetState("bld_wanderingtroupe", MapObjectState::kOwned);
  player.Wait(2);
  player.TapWhenReady("obj_castlesquare_bld_wanderingtroupe_gate");
  player.Wait(2);
  player.Tap("btn_bld_wanderingtroupe_bot_close");
  player.Wait(1);
  Snap("building_wanderingtroupe");
}

TEST_F(ScreensGallery, CardTableOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  OpenCardTable();
  player.Wait(0.5);
  Snap("building_personaltable_phone");
}

TEST_F(ScreensGallery, CardTableAfterAThrow) {
  OpenCardTable();
  player.TapWhenReady("btn_bld_personaltable_bot_roll");
  player.Wait(1);
  Snap("building_personaltable_thrown");
}

}  // namespace
}  // namespace curio::test
