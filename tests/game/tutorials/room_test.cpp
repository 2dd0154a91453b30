// The player's own room and its lessons, played on from the chamber of mysteries by taps alone.

#include "engine/documents/db_query.h"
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

}  // namespace
}  // namespace curio::test
