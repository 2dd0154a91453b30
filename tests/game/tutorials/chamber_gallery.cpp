/*
 * Plays the chamber road on each device and takes pictures of its lessons along the way. A
 * lesson's picture hangs on its tip or arrow being in sight, so the tap that answers the lesson
 * comes after it.
 */
#include "game/tutorials/chamber_fixture.h"
#include "game/tutorials/device_gallery.h"

namespace curio::test {
namespace {

using ChamberGallery = OnEachDevice<ChamberOn<Gallery>>;

TEST_P(ChamberGallery, TheMapPieceAndTheMap) {
  // The road stops before the step named here, so the map piece is still to be taken.
  PlayChamber(/*restart=*/false, "the map piece");
  SnapWhen("lesson_map_piece", [&] { return IsShown("obj_int_tutorial_get_map_town"); });
  TakeReward("map_town");
  PickUpRewards();
  SnapWhen("lesson_map_button", [&] { return Points("tap_btn_map", kMapButton); });
  player.Tap(kMapButton);
  SnapWhen("lesson_map_town", [&] { return Points("tap_map_region", "btn_int_map_town"); });
  player.Tap("btn_int_map_town");
  SnapWhen("lesson_map_scroll", [&] { return Points("tap_map_scroll", kPageRight); });
  TapTip("tap_map_scroll");
  Snap("screen_map_town");
  // The water at the map's foot keeps to the parchment: beside it, the picture leaves what lies behind as it is.
  const Object map = Find("spr_int_map_town_map");
  // In the picture's own units this is the point (-378, 150).
  const Vec2 beside_water = map.ToScreen({2 - 380, 340 - 190});
  const Color beside = PixelAt(beside_water);
  // Hidden just between the two readings, so that the second gives the background alone at the
  // same point.
  map.SetVisible(false);
  const Color beyond = PixelAt(beside_water);
  map.SetVisible(true);
  EXPECT_NEAR(beside.r, beyond.r, 0.03);
  EXPECT_NEAR(beside.g, beyond.g, 0.03);
  EXPECT_NEAR(beside.b, beyond.b, 0.03);
  Go(kPageRight, 1);
  Snap("screen_map_east_locked");
}

TEST_P(ChamberGallery, TheRoadEast) {
  PlayChamber(/*restart=*/false, "the road east");
  SnapWhen("lesson_road_east", [&] { return Points("opn_map_region_east", kMapButton); });
  TapTip("opn_map_region_east");
  Snap("room_mystery_chamber");
}

INSTANTIATE_TEST_SUITE_P(Devices, ChamberGallery, testing::Values("pc", "phone"));

}  // namespace
}  // namespace curio::test
