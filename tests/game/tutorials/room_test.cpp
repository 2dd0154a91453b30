// The player's own room and its lessons, played on from the chamber of mysteries by taps alone.

#include "engine/documents/db_query.h"
#include "game/ports/quests.h"
#include "game/tutorials/room_fixture.h"

namespace curio::test {
namespace {

using RoomRoadTest = Room;

TEST_F(RoomRoadTest, APlayerIsLedToTheirOwnRoomAndFurnishesItOnAComputer) {
  PlayRoom(/*restart=*/false);
  EXPECT_EQ(CountOf("pr+_table_tea"), 1);
  EXPECT_EQ(CountOf("room_key"), 0) << "three keys for the attic";
  EXPECT_EQ(Query(DbQuery::Find("player/rooms_own:name").Like("pr1"))["items"]["table"], "pr+_table_tea");
}

TEST_F(RoomRoadTest, APlayerIsLedToTheirOwnRoomAndFurnishesItOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PlayRoom(/*restart=*/false);
}

TEST_F(RoomRoadTest, APlayerWhoQuitsAfterEveryStepOfTheRoomIsLedOnAllTheSame) { PlayRoom(/*restart=*/true); }

TEST_F(RoomRoadTest, AtChristmasAndInSpringThePlayerIsLedToTheHolidayPlacesOnAComputer) {
  PlaySeasons(/*restart=*/false);
  EXPECT_EQ(CountOf("room_key"), 0) << "four keys for the winter hall, five for the parlour";
}

TEST_F(RoomRoadTest, AtChristmasAndInSpringThePlayerIsLedToTheHolidayPlacesOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PlaySeasons(/*restart=*/false);
}

TEST_F(RoomRoadTest, APlayerWhoQuitsAfterEveryHolidayStepIsLedOnAllTheSame) { PlaySeasons(/*restart=*/true); }

// At the first start after the seventh level the raven says that the tournaments are open; the buttons panel's lesson
// waits until the raven is done, so that its tip never stands under the raven's words.
TEST_F(RoomRoadTest, TheButtonsPanelsLessonWaitsForTheRavensWord) {
  BeforeStart([this] { SetLevel(8); });
  StartWithLessons({"see_guide_tourney", "tap_btn_panel_playerroom", "tap_btn_playerroom"}, "rm_mysterychamber");
  const auto speaks = [&] { return Int<QuestOperations>().IsGuideShow(); };
  ASSERT_TRUE(player.WaitUntil(speaks));
  player.Wait(1);
  EXPECT_FALSE(Tip("tap_btn_panel_playerroom"));
  player.TapWhenReady("obj_int_guide_background");
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("tap_btn_panel_playerroom"); }));
  EXPECT_FALSE(speaks());
  Go(kPanelButton, 1);
  EXPECT_EQ(State("tap_btn_panel_playerroom"), QuestState::kCompleted);
}

}  // namespace
}  // namespace curio::test
