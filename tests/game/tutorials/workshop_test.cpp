// The keymaster's workshop and its lessons, played on from the end of the first chapter by taps alone.

#include "game/tutorials/workshop_fixture.h"

namespace curio::test {
namespace {

using WorkshopRoadTest = Workshop;

TEST_F(WorkshopRoadTest, APlayerOfTheFirstChapterIsLedThroughTheWorkshopOnAComputer) {
  PlayWorkshop(/*restart=*/false);
  EXPECT_EQ(CountOf("essence"), 5 + 2 + 2 - 8)
      << "from the spare key, a letter and the letter that the safe's find led to, less what opened the safe";
}

TEST_F(WorkshopRoadTest, APlayerOfTheFirstChapterIsLedThroughTheWorkshopOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PlayWorkshop(/*restart=*/false);
}

TEST_F(WorkshopRoadTest, APlayerWhoQuitsAfterEveryStepIsLedOnAllTheSame) { PlayWorkshop(/*restart=*/true); }

}  // namespace
}  // namespace curio::test
