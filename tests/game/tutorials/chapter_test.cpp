// The first chapter, played from an empty save by taps and drags alone, as a new player would meet it.

#include <gmock/gmock.h>

#include "game/tutorials/chapter_fixture.h"

namespace curio::test {
namespace {

class ChapterTest : public Chapter {
 public:
  // Where a lesson points at a button or a gate, the player's first press on its middle does what the button does.
  void PressWhereTheLessonsPoint();
};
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
  // The gift of the day, which the chapter's end begins, comes at a start, as it does after the last step below.
  Restart();
  const std::map<std::string, int> straight = Outcome();
  Quit();
  save = {};
  level_ups_ = 0;
  PlayRoad(/*restart=*/true);
  EXPECT_EQ(Outcome(), straight);
  EXPECT_THAT(covered_, IsEmpty());
}

void ChapterTest::PressWhereTheLessonsPoint() {
  struct Press {
    const char* step;
    const char* lesson;
    const char* target;
    std::function<bool()> reached;
    const char* then = nullptr;  // the road's own next tap, where the press only opened a panel
  };
  const Press presses[] = {
      {"the compass opened", "tap_btn_mtg", "btn_int_button_mtg", [&] { return TopWindow() == "int_dialog_mtg"; }},
      {"the castle gate repaired", "tap_rm_2_repair", "btn_intersection_rm_castlegate_repair",
       [&] { return player.CanTap("btn_intersection_rm_castlegate_repair_required"); },
       "btn_intersection_rm_castlegate_repair_required"},
      {"the guide's quest read again", "tap_quest_guide_1_icon", kGuideIcon,
       [&] { return TopWindow() == "int_dialog_quest"; }},
      {"the hideout repaired", "tap_ho_2_repair", "btn_castlegate_ho_hidingplace_repair",
       Completed("opn_ho_hidingplace")},
      {"the hideout", "tap_ho_2_gate", "obj_castlegate_ho_hidingplace_gate",
       [&] { return CurrentRoom() == "ho_hidingplace"; }},
      {"the stone circle repaired", "tap_zz_1_repair", "btn_castlegate_zz_cromlech_repair",
       Completed("opn_zz_cromlech")},
      {"the circle opened", "tap_zz_1_gate", kCircleGate, [&] { return TopWindow() == "int_dialog_zz"; }},
  };
  Begin();
  int pressed = 0;
  for (const Step& step : Road()) {
    SCOPED_TRACE(step.name);
    const auto press = std::ranges::find_if(presses, [&](const Press& p) { return step.name == std::string(p.step); });
    if (press != std::end(presses)) {
      SCOPED_TRACE(press->lesson);
      const Object arrow = Find(Concat("spr_int_tutorial_", press->lesson, "_arrow_1"));
      ASSERT_TRUE(player.WaitUntil([&] { return arrow.IsOnScreen(); })) << "no arrow";
      const std::optional<Rect> target = Find(press->target).ScreenBounds();
      ASSERT_TRUE(target);
      player.TapAt(target->Center());
      EXPECT_TRUE(player.WaitUntil(press->reached, 3)) << "the press on " << press->target << " was spent";
      player.Wait(2);
      if (press->then) Tap(press->then, 3);
      ++pressed;
    }
    if (!step.done()) step.play();
    Settle();
    ASSERT_TRUE(step.done()) << "the road stops at " << step.name;
  }
  EXPECT_EQ(pressed, std::ssize(presses));
}

TEST_F(ChapterTest, TheFirstPressOnWhatALessonPointsAtIsNeverSpent) { PressWhereTheLessonsPoint(); }

// The compass's button, the castle gate's lock and the rest take the first press on a wide phone too.
TEST_F(ChapterTest, TheFirstPressOnWhatALessonPointsAtIsNeverSpentOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PressWhereTheLessonsPoint();
}

// The notice about the missing sound stands until it is closed, and a click on its button, whenever it comes, closes it
// and leaves the story card to be read. The moments count from the first at which the button takes a click; their names
// say where the game stood at that moment when the menu went on by itself and swept the notice away.
TEST_F(ChapterTest, AClickOnTheSoundNoticeAtAnyMomentLeavesTheStoryCardToBeRead) {
  constexpr char kClose[] = "btn_int_dialog_common_information_bot_close";
  const std::pair<const char*, Seconds> moments[] = {
      {"at once", 0},
      {"as the menu fades out", 2.1},
      {"as the game level opens", 2.6},
      {"as the loading screen goes", 5},
      {"once the story card takes taps", 6},
      {"long after", 30},
  };
  for (const auto& [moment, after] : moments) {
    SCOPED_TRACE(moment);
    save = {};
    setup.engine.sound_output = nullptr;
    Launch();
    EXPECT_TRUE(player.TapWhenReady("obj_intro_logo_corvanegames"));
    EXPECT_TRUE(player.TapWhenReady("obj_intro_logo_tarnwickgames", 3));
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(kClose); }));
    const Vec2 button = *player.PointOn(kClose);
    player.Wait(after);
    EXPECT_TRUE(player.CanTap(kClose));
    EXPECT_FALSE(Find("btn_intro1_card").Exists());
    // Where the button stood, as a player who aims at what they last saw.
    player.TapAt(button);

    EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("btn_intro1_card"); }, 30));
    EXPECT_EQ(CurrentRoom(), "rm_intro1");
    EXPECT_TRUE(IsShown("btn_intro1_card"));
  }
}

// A player who comes back to a game without sound closes the notice with one click on its button, whenever it comes.
TEST_F(ChapterTest, OneClickClosesTheSoundNoticeOfAPlayerWhoComesBack) {
  constexpr char kClose[] = "btn_int_dialog_common_information_bot_close";
  StartFreePlay();
  for (const Seconds after : {0.0, 2.0, 5.0, 10.0}) {
    SCOPED_TRACE(after);
    Quit();
    setup.engine.sound_output = nullptr;
    Launch();
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(kClose); }, 30));
    player.Wait(after);
    ASSERT_TRUE(player.CanTap(kClose));
    player.Tap(kClose);
    player.Wait(0.5);
    EXPECT_FALSE(IsShown(kClose));
    PlayThroughLoading();
  }
}

// On a phone the back key closes the notice, as its buttons do, and the game goes on.
TEST_F(ChapterTest, ThePhonesBackKeyClosesTheSoundNoticeAndTheStoryCardFollows) {
  UseDevice("android", Size{2340, 1080});
  setup.engine.sound_output = nullptr;
  Launch();
  constexpr char kClose[] = "btn_int_dialog_common_information_bot_close";
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(kClose); }, 30));
  player.Wait(5);
  ASSERT_TRUE(player.CanTap(kClose));
  player.PressBack();
  EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("btn_intro1_card"); }, 30));
  EXPECT_EQ(CurrentRoom(), "rm_intro1");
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
