#include "game/tutorials/chamber_fixture.h"
#include "game/tutorials/device_gallery.h"

namespace curio::test {
namespace {

using ChamberGallery = OnEachDevice<ChamberOn<Gallery>>;

TEST_P(ChamberGallery, TheMapPieceAndTheMap) {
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
