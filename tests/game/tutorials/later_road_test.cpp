// The later lessons in the order the game leads a player through them, played on from the end of the first chapter
// by taps and drags alone: the workshop, the chamber and the map, the player's room, the cat's errand that lifts the
// player to the eighth level, its monthly tasks, and the lessons of the drawer's buttons.

#include "game/tutorials/drawer_fixture.h"
#include "game/tutorials/room_fixture.h"

namespace curio::test {
namespace {

using LaterRoadTest = DrawerOn<GameTest, RoomOn>;

TEST_F(LaterRoadTest, APlayerIsLedFromTheWorkshopToTheDrawersLessonsOnAComputer) {
  UseSeason("christmas");
  PlayTheLaterRoad();
  EXPECT_EQ(CountOf("magicenergy"), 10 - 8) << "the third level's energy, less the greater amulet's charge";
  EXPECT_EQ(Query(DbQuery::Find("player/info:level"))["level"].Int(), 8);
}

TEST_F(LaterRoadTest, APlayerIsLedFromTheWorkshopToTheDrawersLessonsOnAWidePhone) {
  UseSeason("christmas");
  UseDevice("android", Size{2340, 1080});
  PlayTheLaterRoad();
}

}  // namespace
}  // namespace curio::test
