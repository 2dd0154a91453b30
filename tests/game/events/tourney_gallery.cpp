#include "game/events/tourney_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class TourneyGallery : public WithTournament<Gallery>, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (std::string_view(GetParam()) == "android") UseDevice("android", Size{2340, 1080});
  }
  std::string Page(std::string_view name) const { return Concat(name, "_", GetParam()); }

  // Opens the hall of a tournament that has four minutes and five stages to go.
  bool OpenHall() {
    StartTournament(240, 5);
    OpenDrawer();
    player.TapWhenReady("btn_int_button_tourney");
    return WaitForRoom("int_tourney_top");
  }

  bool JoinFromHall() {
    player.TapWhenReady("btn_int_tourney_top_details_join");
    return WaitForRoom("int_tourney");
  }
};
INSTANTIATE_TEST_SUITE_P(Devices, TourneyGallery, testing::Values("pc", "android"));

TEST_P(TourneyGallery, HallAndDoors) {
  ASSERT_TRUE(OpenHall());
  player.Wait(1);
  Snap(Page("tourney_hall"));
  ASSERT_TRUE(JoinFromHall());
  player.Wait(1.5);
  Snap(Page("tourney_doors"));
  player.TapWhenReady("btn_int_tourney_top_info");
  ASSERT_TRUE(WaitForWindow("int_dialog_tourney_info"));
  player.Wait(0.3);
  Snap(Page("tourney_info"));
}

TEST_P(TourneyGallery, DoorsAtChristmas) {
  UseSeason("christmas");
  ASSERT_TRUE(OpenHall());
  ASSERT_TRUE(JoinFromHall());
  player.Wait(1.5);
  Snap(Page("tourney_doors_christmas"));
}

TEST_P(TourneyGallery, Wheel) {
  ASSERT_TRUE(OpenHall());
  ASSERT_TRUE(JoinFromHall());
  player.TapWhenReady("btn_int_tourney_mid_wheel");
  ASSERT_TRUE(WaitForWindow(kWheel));
  player.Wait(kWheelArrives);
  Snap(Page("tourney_wheel"));
  player.Tap("btn_int_dialog_tourneywheel_interface_rotate");
  player.Wait(kSpinToResult + 0.4);
  Snap(Page("tourney_wheel_result"));
}

}  // namespace
}  // namespace curio::test
