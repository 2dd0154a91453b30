// The lessons of the monthly tasks and of the tournament, each played to its end in the real game.

#include <gmock/gmock.h>

#include "core/quests/quests.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/time_events.h"
#include "game/events/monthly_fixture.h"
#include "game/events/tourney_fixture.h"
#include "game/ports/scenes.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio::test {
namespace {

// A lesson's overlay is one object named after its quest: "see_monthly_tasks_timer1" gives
// "obj_int_tutorial_see_monthly_tasks_timer1". The tests look for this name both to see a lesson
// come and to see it gone.
std::string OverlayOf(std::string_view quest) { return Concat("obj_int_tutorial_", quest); }

// Expects every drawn part of that tree within the screen; answers how many there are.
int ExpectWhollyOnScreen(Object root, Size screen) {
  int seen = 0;
  // The walk keeps its own stack and begins with the children, so the root itself is neither
  // checked nor counted.
  std::vector<Object> pending = root.Children();
  while (!pending.empty()) {
    const Object part = pending.back();
    pending.pop_back();
    // Children are queued before their parent is judged, so a container that draws nothing itself
    // still has its parts checked.
    for (const Object& child : part.Children()) pending.push_back(child);
    const std::optional<Rect> bounds = part.IsOnScreen() ? part.ScreenBounds() : std::nullopt;
    // Parts that are hidden, have no bounds or have no width are passed over and not counted.
    // Callers therefore also demand a minimum count, or an overlay that draws nothing would pass
    // without a single check.
    if (!bounds || bounds->w <= 0) continue;
    ++seen;
    EXPECT_GE(bounds->y, 0) << part.name();
    EXPECT_LE(bounds->Bottom(), screen.h) << part.name();
    EXPECT_GE(bounds->x, 0) << part.name();
    EXPECT_LE(bounds->Right(), screen.w) << part.name();
  }
  return seen;
}

// Common ground for the monthly lessons. A lesson is followed in two ways that must agree: its
// overlay on the screen, and its quest's state in the core. Blocked() adds whether the full-screen
// blocker still stands in the way of taps.
class MonthlyLessonsTest : public WithMonthlyTasks<GameTest> {
 protected:
  QuestState State(std::string_view quest) { return Core<core::Quests>().State(quest); }
  bool Blocked() const { return Find("int_universal_blocker").IsOnScreen(); }
  Vec2 cmn_centre() const { return engine().scene().screen_size().Center(); }
};

TEST_F(MonthlyLessonsTest, TheButtonLessonOpensTheDrawerAndTheButtonStillOpensTheDialog) {
  StartOnDay(3, {"monthly_quest"}, {"tap_btn_monthly_tasks1"});
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf("tap_btn_monthly_tasks1")); }));
  player.Wait(0.4);
  // One tap has to do two things here: open the dialog as the button does without a lesson, and
  // complete the lesson so that its overlay goes.
  ASSERT_TRUE(player.Tap("btn_int_button_monthly_tasks"));
  EXPECT_TRUE(WaitForWindow(kMonthlyDialog));
  EXPECT_EQ(State("tap_btn_monthly_tasks1"), QuestState::kCompleted);
  EXPECT_FALSE(IsShown(OverlayOf("tap_btn_monthly_tasks1")));
}

// With a mouse, the pointer that rests on the button shows its name first; the press still opens the dialog.
TEST_F(MonthlyLessonsTest, TheButtonUnderTheLessonOpensTheDialogAtThePressAfterTheMouseRests) {
  // The rests run from no pause to a full second, so the press comes before, around and after the
  // moment when the button's name may appear.
  for (const Seconds rest : {0.0, 0.1, 0.25, 1.0}) {
    SCOPED_TRACE(rest);
    StartOnDay(3, {"monthly_quest"}, {"tap_btn_monthly_tasks1"});
    ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf("tap_btn_monthly_tasks1")); }));
    player.Wait(1);
    const Vec2 place = *player.PointOn("btn_int_button_monthly_tasks");
    engine().scene().input().PointerMove(place);
    player.Wait(rest);
    // The events go straight to the input, at the very place where the pointer already rests, so
    // that the press follows the chosen rest and not a fresh approach to the button.
    Input& input = engine().scene().input();
    input.PointerMove(place);
    input.PointerDown(place);
    input.PointerUp(place);
    EXPECT_TRUE(WaitForWindow(kMonthlyDialog, 3));
    EXPECT_EQ(State("tap_btn_monthly_tasks1"), QuestState::kCompleted);
    // Each round needs a game of its own. Without the emptied save, the lesson completed in this
    // round could be carried into the next one, whose overlay would then never come.
    Quit();
    save = {};
  }
}

// One row of the tour: the quest to run, the features the dialog needs for it, and a cell to tap
// first if the lesson waits for a popup. A row that gives just the quest gets the monthly feature
// and no tap.
struct TourLesson {
  const char* quest;
  std::vector<std::string> features = {"monthly_quest"};
  const char* tap_first = nullptr;  // a cell whose popup the lesson waits for
};

class MonthlyTourTest : public MonthlyLessonsTest, public testing::WithParamInterface<TourLesson> {};
// The quest names the test case, so a quest can stand in this list once: the test library requires
// unique names, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lessons, MonthlyTourTest,
    testing::Values(
        TourLesson{"see_monthly_tasks_timer1"}, TourLesson{"see_monthly_tasks_reward1"},
        TourLesson{"see_monthly_tasks_active_task1"}, TourLesson{"see_monthly_tasks_locked_task1"},
        TourLesson{"tap_monthly_tasks_locked_task1", {"monthly_quest"}, "obj_int_dialog_monthly_tasks_mid_task_6_1"},
        TourLesson{"see_monthly_tasks_swap_reward", {"monthly_quest", "change_monthly_avatars"}}),
    [](const auto& info) { return std::string(info.param.quest); });

TEST_P(MonthlyTourTest, ShowsOnTheDialogAndEndsAtATapAnywhere) {
  const TourLesson& lesson = GetParam();
  StartOnDay(3, lesson.features, {lesson.quest});
  ASSERT_TRUE(OpenMonthlyTasks());
  // This must come after the dialog is open and before the wait for the overlay, since the lesson
  // of the locked task starts from the popup that this tap brings up.
  if (lesson.tap_first) player.Tap(lesson.tap_first);
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf(lesson.quest)); }, 3));
  player.Wait(0.4);
  // The tap below is meant for the lesson, so the blocker has to be gone by now; the wait above
  // gives it the time.
  EXPECT_FALSE(Blocked());
  player.TapAt(cmn_centre());
  player.Wait(0.4);
  EXPECT_EQ(State(lesson.quest), QuestState::kCompleted);
  EXPECT_FALSE(IsShown(OverlayOf(lesson.quest)));
  EXPECT_EQ(TopWindow(), kMonthlyDialog) << "the tap went to the lesson alone";
}

// A lesson whose target cannot be pointed at. The target goes missing in one of two ways: it is
// deleted from the open dialog, or, with no_tasks set, the dialog is built from an empty task
// list.
struct LostTarget {
  const char* quest;
  const char* target;
  std::vector<std::string> features = {"monthly_quest"};
  const char* tap_first = nullptr;
  bool no_tasks = false;  // the target is never built; otherwise it goes once the dialog has opened
};

// The name without its kind, which its children share.
std::string_view Stem(std::string_view name) { return name.substr(name.find('_') + 1); }

class MonthlyLostTargetTest : public MonthlyLessonsTest, public testing::WithParamInterface<LostTarget> {};
// The row with no_tasks names its fields so that it can leave tap_first at its default; the others
// fill theirs in order.
INSTANTIATE_TEST_SUITE_P(Lessons, MonthlyLostTargetTest,
                         testing::Values(LostTarget{"see_monthly_tasks_reward1",
                                                    "obj_int_dialog_monthly_tasks_mid_reward_list"},
                                         LostTarget{.quest = "see_monthly_tasks_active_task1",
                                                    .target = "obj_int_dialog_monthly_tasks_mid_task_1_1",
                                                    .no_tasks = true},
                                         LostTarget{"tap_monthly_tasks_locked_task1",
                                                    "obj_int_dialog_monthly_tasks_mid_popup_timer",
                                                    {"monthly_quest"},
                                                    "obj_int_dialog_monthly_tasks_mid_task_6_1"},
                                         LostTarget{"see_monthly_tasks_swap_reward",
                                                    "btn_int_dialog_monthly_tasks_mid_reward_editing_3",
                                                    {"monthly_quest", "change_monthly_avatars"}}),
                         [](const auto& info) { return std::string(info.param.quest); });

TEST_P(MonthlyLostTargetTest, ShowsNothingAndEndsWithTheDialog) {
  const LostTarget& lesson = GetParam();
  StartOnDay(3, lesson.features, {lesson.quest});
  // The list is emptied before the dialog opens, because the cells are built from it at that time.
  if (lesson.no_tasks) Query(DbQuery::Update("player/monthly_quest", Record{{"tasks", List{}}}));
  ASSERT_TRUE(OpenMonthlyTasks());
  // The deletion comes before the tap, so the popup of the locked task opens with its timer
  // already missing.
  Find(lesson.target).Delete();
  if (lesson.tap_first) player.Tap(lesson.tap_first);
  player.Wait(1.5);
  EXPECT_FALSE(Find(lesson.target).Exists());
  EXPECT_FALSE(IsShown(OverlayOf(lesson.quest)));
  EXPECT_FALSE(Blocked());
  // A lesson with nothing to point at stays open as long as the dialog does, without an overlay or
  // a blocker. Closing the dialog is what completes it, as the last state check shows.
  EXPECT_NE(State(lesson.quest), QuestState::kCompleted);
  player.Tap("btn_int_dialog_monthly_tasks_top_exit");
  player.Wait(0.4);
  EXPECT_EQ(State(lesson.quest), QuestState::kCompleted);
  // The dialog itself still addresses a part taken from its layout.
  for (const std::string& miss : TakeMisses()) EXPECT_THAT(miss, testing::HasSubstr(Stem(lesson.target)));
}

TEST_F(MonthlyLessonsTest, QuittingAtAnOverlayBringsTheLessonBackUnblockedAtTheNextStart) {
  StartOnDay(3, {"monthly_quest"}, {"see_monthly_tasks_reward1"});
  ASSERT_TRUE(OpenMonthlyTasks());
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf("see_monthly_tasks_reward1")); }, 3));
  // The game is left while the overlay is up and the lesson not completed. The save is kept this
  // time, so the next start has to offer the same lesson again.
  Quit();
  StartGame();
  CloseAllWindows();
  // Checked before the dialog is opened again: a blocker left over from the interrupted lesson
  // would show here, with no overlay to tap away.
  EXPECT_FALSE(Blocked());
  ASSERT_TRUE(OpenMonthlyTasks());
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf("see_monthly_tasks_reward1")); }, 3));
  player.Wait(0.4);
  player.TapAt(cmn_centre());
  player.Wait(0.4);
  EXPECT_EQ(State("see_monthly_tasks_reward1"), QuestState::kCompleted);
}

// The tip of the rewards, which stand low in the dialog, is read whole and clear of its arrows on a computer and on
// phones.
struct Screen {
  const char* device;
  // Left empty for the computer, so that UseDevice is given no size of its own.
  std::optional<Size> size;
};

class MonthlyRewardsTipTest : public MonthlyLessonsTest, public testing::WithParamInterface<Screen> {};
INSTANTIATE_TEST_SUITE_P(Devices, MonthlyRewardsTipTest,
                         testing::Values(Screen{"pc"}, Screen{"android", Size{2340, 1080}},
                                         Screen{"iphonex", Size{2436, 1125}}),
                         [](const auto& info) { return std::string(info.param.device); });

TEST_P(MonthlyRewardsTipTest, TheTipStaysOnTheScreen) {
  // The device is chosen before the start, so that the game is laid out for its screen from the
  // beginning.
  UseDevice(GetParam().device, GetParam().size);
  StartOnDay(3, {"monthly_quest"}, {"see_monthly_tasks_reward1"});
  ASSERT_TRUE(OpenMonthlyTasks());
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf("see_monthly_tasks_reward1")); }, 3));
  player.Wait(0.6);
  const Size screen = engine().scene().screen_size();
  EXPECT_GT(ExpectWhollyOnScreen(Find(OverlayOf("see_monthly_tasks_reward1")), screen), 3)
      << "the box, its text and the three arrows";
  const std::optional<Rect> text = Find("txt_int_tutorial_see_monthly_tasks_reward1_text_mid_desc").ScreenBounds();
  // The text's bounds are read in the loop below, so the test has to stop here if the text is not
  // drawn.
  ASSERT_TRUE(text);
  for (int arrow = 1; arrow <= 3; ++arrow) {
    const std::string name = Concat("spr_int_tutorial_see_monthly_tasks_reward1_arrow_", arrow, "_picture");
    // value() throws when an arrow has no bounds, so a missing arrow fails the test instead of
    // counting as one that does not overlap.
    EXPECT_FALSE(text->Intersects(Find(name).ScreenBounds().value())) << name;
  }
}

// Common ground for the tournament lessons. StartWith prepares the player and the lessons, then
// EnterDoors walks to the hall of doors, from which tests go on into a scene. OpenWheel, used by
// the wheel's lesson, takes another way.
class TournamentLessonsTest : public WithTournament<GameTest> {
 protected:
  // The tournament open to a player at level 20, with the lessons running and these left to do.
  void StartWith(const std::vector<std::string>& lessons, int stage_score = 0, int chips = 0) {
    // The level is handed over as a step to run before the start, so it must be registered before
    // StartWithLessons. The score and the chips are set once the game is running.
    BeforeStart([this] { SetLevel(20); });
    StartWithLessons(lessons);
    SetStanding("stageScore", stage_score);
    GiveItem("tournament_chip", chips);
  }
  QuestState State(std::string_view quest) { return Core<core::Quests>().State(quest); }
  Vec2 Centre() const { return engine().scene().screen_size().Center(); }
  // Goes the player's own way: drawer, tournament button, top screen, join button, doors. It
  // answers false as soon as a room fails to come, so the join button is not sought on the wrong
  // screen, and callers must check the answer.
  [[nodiscard]] bool EnterDoors() {
    OpenDrawer();
    player.TapWhenReady("btn_int_button_tourney");
    if (!WaitForRoom("int_tourney_top")) return false;
    player.TapWhenReady("btn_int_tourney_top_details_join");
    return WaitForRoom("int_tourney");
  }
  HoPlayPort& play() const { return *context().modules().Find<HoPlayPort>("int_ho"); }
};

TEST_F(TournamentLessonsTest, TheFirstDoorIsShownOnceItHasSwungOpenAndEndsTheJoinLessonToo) {
  StartWith({"first_enter_hall_tourney"});
  ASSERT_TRUE(EnterDoors());
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf("first_enter_hall_tourney")); }, 3));
  player.Wait(0.4);
  player.TapAt(Centre());
  player.Wait(0.4);
  EXPECT_FALSE(IsShown(OverlayOf("first_enter_hall_tourney")));
  EXPECT_EQ(State("first_enter_hall_tourney"), QuestState::kCompleted);
  // The join lesson is not among those this test starts, so its state would tell nothing. The
  // request to complete it is looked for instead, among the commands sent.
  EXPECT_THAT(Sent("Command_Logic_TryCompleteQuest"), testing::Contains(Record{{"name", "tap_btn_participate"}}));
  EXPECT_TRUE(player.CanTap("btn_int_tourney_mid_door_1")) << "nothing is left blocked";
}

// The tip by the first door is read whole and leaves the door's name to be read, and its arrow the door's state too,
// on a screen of four by three as on a wide phone.
class FirstDoorTipTest : public TournamentLessonsTest, public testing::WithParamInterface<Screen> {};
INSTANTIATE_TEST_SUITE_P(Devices, FirstDoorTipTest, testing::Values(Screen{"pc"}, Screen{"android", Size{2340, 1080}}),
                         [](const auto& info) { return std::string(info.param.device); });

TEST_P(FirstDoorTipTest, TheTipStaysOnTheScreenAndClearOfTheDoorsWords) {
  UseDevice(GetParam().device, GetParam().size);
  StartWith({"first_enter_hall_tourney"});
  ASSERT_TRUE(EnterDoors());
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf("first_enter_hall_tourney")); }, 3));
  player.Wait(0.6);
  // More than two means that at least three drawn parts were found and checked against the edges.
  EXPECT_GT(ExpectWhollyOnScreen(Find(OverlayOf("first_enter_hall_tourney")), engine().scene().screen_size()), 2);
  const Object arrow = Find("spr_int_tutorial_first_enter_hall_tourney_arrow_1_picture");
  for (const char* words : {"txt_int_tourney_mid_door_1", "txt_int_tourney_mid_door_1_state"}) {
    EXPECT_FALSE(arrow.Intersects(words)) << words;
  }
  const Object middle = Find("grd_int_tutorial_first_enter_hall_tourney_text_mid_bg");
  EXPECT_FALSE(middle.Intersects("txt_int_tourney_mid_door_1"));
  // Moved off the door, it stands beside it, and over neither the door's Enter nor the stage's points and wheel.
  for (const char* other :
       {"txt_int_tourney_mid_door_1_state", "txt_int_tourney_mid_stage", "btn_int_tourney_mid_wheel"})
    EXPECT_FALSE(middle.Intersects(other)) << other;
  const Rect box = *middle.ScreenBounds();
  const Rect door = *Find("spr_int_tourney_mid_door_1_label_ribbon").ScreenBounds();
  // The box may stand on either side but must not share any width with the ribbon; touching edges
  // are allowed. For a ribbon from 300 to 420, a box that ends at 300 or begins at 420 passes, and
  // one from 290 to 310 fails.
  EXPECT_TRUE(box.Right() <= door.x || box.x >= door.Right()) << "from " << box.x << " to " << box.Right();
}

TEST_F(TournamentLessonsTest, TheFirstChipIsPointedOutAndIsStillTheSceneAfterTheLesson) {
  StartWith({"tap_ho_chip_tourney"});
  ASSERT_TRUE(EnterDoors());
  player.TapWhenReady("btn_int_tourney_mid_door_1");
  ASSERT_TRUE(WaitForRoom("tho_moonlitroad"));
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf("tap_ho_chip_tourney")); }, 3));
  player.Wait(0.4);
  // The chip is picked while the lesson is still up. Tapping this same chip afterwards shows that
  // the lesson neither collected it nor left it out of reach.
  const std::string chip = play().GetAvailableChips().front();
  player.TapAt(Centre());
  player.Wait(0.4);
  EXPECT_EQ(State("tap_ho_chip_tourney"), QuestState::kCompleted);
  // Counted after the lesson and just before the chip is tapped, so that the comparison below
  // covers the collecting alone.
  const int chips = CountOf("tournament_chip");
  player.Tap(chip);
  player.Wait(1.5);
  EXPECT_EQ(Sent("Request_Tournament_TryCollectHoChip").size(), 1u) << "the chip is collected as ever";
  EXPECT_EQ(CountOf("tournament_chip"), chips) << "chips are paid at the win";
}

TEST_F(TournamentLessonsTest, ASceneWithoutChipsHasNoChipLesson) {
  // The scene's content is replaced before the start, with its chip count at 0, so there is no
  // chip for the lesson to point at.
  content.Replace(
      "tournament_scenes",
      List{Record{{"name", "tho_moonlitroad"}, {"item_count", 12}, {"chip_count", 0}, {"cooldown_time", 300}}});
  StartWith({"tap_ho_chip_tourney"});
  ASSERT_TRUE(EnterDoors());
  player.TapWhenReady("btn_int_tourney_mid_door_1");
  ASSERT_TRUE(WaitForRoom("tho_moonlitroad"));
  player.Wait(1);
  EXPECT_FALSE(IsShown(OverlayOf("tap_ho_chip_tourney")));
  // The lesson is not used up by a scene that could not show it: it stays started and is not
  // marked completed.
  EXPECT_EQ(State("tap_ho_chip_tourney"), QuestState::kStarted);
}

TEST_F(TournamentLessonsTest, TheWheelLessonTakesOneTapAndGivesTheRotateButtonBack) {
  // The player gets a stage score of 200 and four chips, so that the rotate button can be used for
  // a real spin once the lesson is over.
  StartWith({"spin_wheel_tourney"}, 200, 4);
  ASSERT_TRUE(OpenWheel());
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf("spin_wheel_tourney")); }, 3));
  player.Wait(0.4);
  player.TapAt(Centre());
  player.Wait(0.4);
  EXPECT_EQ(State("spin_wheel_tourney"), QuestState::kCompleted);
  // The lesson's tap must not reach the wheel. The spin is asked for exactly once, by the later
  // tap on the rotate button.
  EXPECT_TRUE(Sent("Request_Tournament_SpinWheel").empty()) << "the lesson spun nothing";
  player.Tap("btn_int_dialog_tourneywheel_interface_rotate");
  player.Wait(1.5);
  EXPECT_EQ(Sent("Request_Tournament_SpinWheel").size(), 1u);
}

TEST_F(TournamentLessonsTest, AWordFollowsATournamentSceneOnceTheScreenHasBeenLoaded) {
  StartWith({"win_all_doors_tourney"});
  // The closing of a scene's dialog is announced directly, without playing a scene. The same event
  // is sent twice, and what differs is whether EnterDoors has loaded the tournament screen in
  // between.
  bus().CallInstantEventHandler("interface:dialog_ho_tourney_closed");
  player.Wait(0.5);
  EXPECT_FALSE(IsShown(OverlayOf("win_all_doors_tourney"))) << "not before the tournament screen was ever loaded";

  ASSERT_TRUE(EnterDoors());
  bus().CallInstantEventHandler("interface:dialog_ho_tourney_closed");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf("win_all_doors_tourney")); }, 2));
  player.Wait(0.4);
  player.TapAt(Centre());
  player.Wait(0.4);
  EXPECT_EQ(State("win_all_doors_tourney"), QuestState::kCompleted);
  EXPECT_TRUE(player.CanTap("btn_int_tourney_mid_door_1"));
}

TEST_F(TournamentLessonsTest, TheDiamondLessonComesWhileTheStageRestsAndGoesWhenTheTournamentEnds) {
  StartWith({"play_diamonds_tourney"});
  // Both cooldowns, the scene's and the stage's, must be running before the tournament is opened,
  // for the lesson to find the stage at rest.
  engine().time_events().Schedule("tournament_roomtho_moonlitroad_cooldown", TimeBase::kGlobal, 300, {});
  engine().time_events().Schedule("tournament_stage_cooldown", TimeBase::kGlobal, 300, "Event_Tournament_CooldownEnd");
  OpenDrawer();
  player.TapWhenReady("btn_int_button_tourney");
  ASSERT_TRUE(WaitForRoom("int_tourney_top"));
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(OverlayOf("play_diamonds_tourney")); }, 3));
  // Nobody taps this lesson away. The change of the tournament to "waiting" has to take the
  // overlay down and complete the quest by itself.
  bus().CallInstantEventHandler("tourney:change_tournament", Record{{"state", "waiting"}});
  player.Wait(0.4);
  EXPECT_FALSE(IsShown(OverlayOf("play_diamonds_tourney")));
  EXPECT_EQ(State("play_diamonds_tourney"), QuestState::kCompleted);
}

}  // namespace
}  // namespace curio::test
