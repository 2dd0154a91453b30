// The later lessons in the order the game leads a player through them, played on from the end of the first chapter
// by taps and drags alone: the workshop, the chamber and the map, the player's room, the cat's errand that lifts the
// player to the eighth level, its monthly tasks, and the lessons of the drawer's buttons.

#include "game/tutorials/drawer_fixture.h"
#include "game/tutorials/room_fixture.h"

namespace curio::test {
namespace {

class LaterRoadTest : public DrawerOn<GameTest, RoomOn> {
 protected:
  void PlayOn() {
    PlayRoom(/*restart=*/false);
    // Christmas lets the friend's fir tree be shown; the holiday places at home wait for keys of later levels.
    const Step out = {"out of the map", [&] { LeaveScreen(); }, [&] { return GetObjectPrefix(CurrentRoom()) == "rm"; }};
    std::vector<Step> christmas = FriendsFirTree();
    christmas.insert(christmas.begin(), out);
    FollowRoad(christmas, /*restart=*/false, {});
    FollowRoad(CatsErrand(), /*restart=*/false, {});
    FollowRoad(MonthlyRoad(), /*restart=*/false, {});
    home_ = "rm_mysterychamber";
    // The tournament button's tip came with the monthly tasks.
    const std::vector<Step> drawer = DrawerRoad();
    FollowRoad({drawer.begin() + 1, drawer.end()}, /*restart=*/false, {});
  }
};

TEST_F(LaterRoadTest, APlayerIsLedFromTheWorkshopToTheDrawersLessonsOnAComputer) {
  UseSeason("christmas");
  PlayOn();
  EXPECT_EQ(CountOf("magicenergy"), 10 - 8) << "the third level's energy, less the greater amulet's charge";
  EXPECT_EQ(Query(DbQuery::Find("player/info:level"))["level"].Int(), 8);
}

TEST_F(LaterRoadTest, APlayerIsLedFromTheWorkshopToTheDrawersLessonsOnAWidePhone) {
  UseSeason("christmas");
  UseDevice("android", Size{2340, 1080});
  PlayOn();
}

}  // namespace
}  // namespace curio::test
