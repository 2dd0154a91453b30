// The first chapter, played from an empty save by taps and drags alone, as a new player would meet it.

#include <gmock/gmock.h>

#include "game/tutorials/chapter_fixture.h"

namespace curio::test {
namespace {

using ChapterTest = Chapter;
using testing::IsEmpty;

TEST_F(ChapterTest, ANewPlayerPlaysTheFirstChapterOnAComputer) {
  PlayRoad(/*restart=*/false);
  EXPECT_GE(level_ups_, 1);
  EXPECT_EQ(CountOf("keyring"), 0) << "the knight keeps his keys";
  EXPECT_EQ(CountOf("phoenixkey"), 0) << "the key stays in the stone circle";
  EXPECT_THAT(covered_, IsEmpty());
}

TEST_F(ChapterTest, ANewPlayerPlaysTheFirstChapterOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PlayRoad(/*restart=*/false);
  EXPECT_GE(level_ups_, 1);
  EXPECT_THAT(covered_, IsEmpty());
}

TEST_F(ChapterTest, APlayerWhoQuitsAfterEveryStepEndsWithTheSameGains) {
  PlayRoad(/*restart=*/false);
  const std::map<std::string, int> straight = Outcome();
  Quit();
  save = {};
  level_ups_ = 0;
  PlayRoad(/*restart=*/true);
  EXPECT_EQ(Outcome(), straight);
  EXPECT_THAT(covered_, IsEmpty());
}

// However soon the notice about the missing sound is closed, and whenever a click meant for it comes, the story card
// is there to be read: it takes a tap only once it has stood a moment in full view.
TEST_F(ChapterTest, TheStoryCardShowsHoweverSoonTheSoundNoticeIsClosed) {
  setup.engine.sound_output = nullptr;
  Launch();
  EXPECT_TRUE(player.TapWhenReady("obj_intro_logo_corvanegames"));
  EXPECT_TRUE(player.TapWhenReady("obj_intro_logo_tarnwickgames", 3));
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("btn_int_dialog_common_information_bot_close"); }));
  player.Tap("btn_int_dialog_common_information_bot_close");

  ASSERT_TRUE(
      player.WaitUntil([&] { return IsShown("btn_intro1_card") && !Find("obj_loading").IsOnScreen(); }, 30, 0.02));
  // Clicks that come in the first moment after the loading screen has gone go nowhere.
  const std::optional<Rect> card = Find("btn_intro1_card").ScreenBounds();
  ASSERT_TRUE(card);
  int clicks = 0;
  for (; clicks < 40 && !player.CanTap("btn_intro1_card"); ++clicks) player.TapAt(card->Center());
  EXPECT_GE(clicks, 3);
  EXPECT_EQ(CurrentRoom(), "rm_intro1");
  EXPECT_TRUE(IsShown("btn_intro1_card"));

  player.Tap("btn_intro1_card");
  player.Wait(1);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
}

}  // namespace
}  // namespace curio::test
