#include "game/tutorials/chamber_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class ChamberGallery : public ChamberOn<Gallery>, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (std::string_view(GetParam()) == "phone") UseDevice("android", Size{2340, 1080});
  }
  void Snap(std::string_view page) {
    Gallery::Snap(std::string_view(GetParam()) == "phone" ? Concat(page, "_phone") : std::string(page));
  }
  void SnapWhen(std::string_view page, const std::function<bool()>& ready) {
    EXPECT_TRUE(player.WaitUntil(ready)) << page;
    player.Wait(0.5);
    Snap(page);
  }
};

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
