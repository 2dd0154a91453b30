// The keymaster's workshop and its lessons, played on from the end of the first chapter by taps alone.

#include "game/tutorials/workshop_fixture.h"

namespace curio::test {
namespace {

using WorkshopRoadTest = Workshop;

TEST_F(WorkshopRoadTest, APlayerOfTheFirstChapterIsLedThroughTheWorkshopOnAComputer) {
  PlayWorkshop(/*restart=*/false);
  EXPECT_EQ(CountOf("essence"), 2 + 2 + 2 - 6)
      << "from the two coach horns of the lessons and the one that the safe's find led to, less what opened the safe";
}

TEST_F(WorkshopRoadTest, APlayerOfTheFirstChapterIsLedThroughTheWorkshopOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PlayWorkshop(/*restart=*/false);
}

TEST_F(WorkshopRoadTest, APlayerWhoQuitsAfterEveryStepIsLedOnAllTheSame) { PlayWorkshop(/*restart=*/true); }

}  // namespace
}  // namespace curio::test
