// The chamber of mysteries and the lessons of the map, played on from the keymaster's workshop by taps alone.

#include "game/ports/shop.h"
#include "game/tutorials/chamber_fixture.h"

namespace curio::test {
namespace {

using ChamberRoadTest = Chamber;

TEST_F(ChamberRoadTest, APlayerIsLedFromTheWorkshopThroughTheMapOnAComputer) {
  PlayChamber(/*restart=*/false);
  EXPECT_EQ(CountOf("map_town"), 1);
  EXPECT_EQ(CountOf("starlamp"), 0) << "the keeper keeps the lamp";
}

TEST_F(ChamberRoadTest, APlayerIsLedFromTheWorkshopThroughTheMapOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PlayChamber(/*restart=*/false);
}

// On the map the window queue cannot move: a window that waits there holds no lesson back.
TEST_F(ChamberRoadTest, TheMapButtonTheTownAndThePageArrowArePointedOutWhileAWindowWaits) {
  PlayChamber(/*restart=*/false, "the map button");
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_btn_map", kMapButton); }));
  player.Tap(kMapButton);
  Int<ShopOperations>().DialogLevelUpShow({.level = 9});
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_map_region", "btn_int_map_town"); }));
  EXPECT_EQ(CurrentRoom(), "int_map");
  EXPECT_FALSE(IsShown("obj_int_map_town_places"));

  EXPECT_TRUE(player.TapWhenReady("btn_int_map_town")) << "the blocker is off once the tip is in";
  EXPECT_TRUE(player.WaitUntil([&] { return Points("tap_map_scroll", kPageRight); }));
  EXPECT_TRUE(IsShown("obj_int_map_town_places"));
  EXPECT_EQ(State("tap_map_region"), QuestState::kCompleted);
  EXPECT_TRUE(IsShown("btn_int_map_town_place_5"));
}

TEST_F(ChamberRoadTest, APlayerWhoQuitsAfterEveryStepOfTheMapIsLedOnAllTheSame) { PlayChamber(/*restart=*/true); }

}  // namespace
}  // namespace curio::test
