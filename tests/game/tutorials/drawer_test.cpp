// The lessons of the tournament button, the amulets and the puzzles, played from the eighth level by taps alone.

#include "game/tutorials/drawer_fixture.h"

namespace curio::test {
namespace {

using DrawerRoadTest = Drawer;

TEST_F(DrawerRoadTest, APlayerIsLedToTheTournamentTheAmuletsAndThePuzzlesOnAComputer) {
  PlayDrawer(/*restart=*/false);
  EXPECT_EQ(CountOf("magicenergy"), 2) << "the greater amulet took eight";
}

TEST_F(DrawerRoadTest, APlayerIsLedToTheTournamentTheAmuletsAndThePuzzlesOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PlayDrawer(/*restart=*/false);
}

TEST_F(DrawerRoadTest, APlayerWhoQuitsAfterEveryStepIsLedOnAllTheSame) { PlayDrawer(/*restart=*/true); }

}  // namespace
}  // namespace curio::test
