// The first chapter, played from an empty save by taps and drags alone, as a new player would meet it.

#include "game/tutorials/chapter_fixture.h"

namespace curio::test {
namespace {

using ChapterTest = Chapter;

TEST_F(ChapterTest, ANewPlayerPlaysTheFirstChapterOnAComputer) {
  PlayRoad(/*restart=*/false);
  EXPECT_GE(level_ups_, 1);
  EXPECT_EQ(CountOf("keyring"), 0) << "the knight keeps his keys";
  EXPECT_EQ(CountOf("phoenixkey"), 0) << "the key stays in the stone circle";
}

TEST_F(ChapterTest, ANewPlayerPlaysTheFirstChapterOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PlayRoad(/*restart=*/false);
  EXPECT_GE(level_ups_, 1);
}

TEST_F(ChapterTest, APlayerWhoQuitsAfterEveryStepEndsWithTheSameGains) {
  PlayRoad(/*restart=*/false);
  const std::map<std::string, int> straight = Outcome();
  Quit();
  save = {};
  level_ups_ = 0;
  PlayRoad(/*restart=*/true);
  EXPECT_EQ(Outcome(), straight);
}

}  // namespace
}  // namespace curio::test
