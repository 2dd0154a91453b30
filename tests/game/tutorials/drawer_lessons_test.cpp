// What holds the lessons of the drawer's buttons back, and what lets them on: the raven, the drawer, a full screen,
// a locked feature, a tournament that is not running, and its end.

#include <cmath>

#include "core/quests/quests.h"
#include "engine/scene/scene.h"
#include "game/events/tourney_fixture.h"
#include "game/ports/quests.h"
#include "game/ports/screens.h"
#include "game/ports/shop.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/scenes/play/access.h"
#include "game/scenes/play/ho_play.h"
#include "game/ui/window_queue.h"

namespace curio::test {
namespace {

// Each test calls Begin with the lessons still to do, then drives the game by taps, bus events and
// stored tournament settings until a tip shows or stays away. A lesson is seen from two sides: its
// quest, read through State, and its tip on the scene, found through TipOf and Points. The two can
// disagree, since a quest may be started while its tip is held back, and many checks rest on that
// difference. Where Begin gets two lessons, ending the first starts the second. Two parameterised
// suites share the fixture, one for obstacles before the amulets tip and one for the states of a
// tournament.
constexpr char kAmulets[] = "btn_int_button_amulets";
constexpr char kTourney[] = "btn_int_button_tourney";
constexpr char kHall[] = "int_tourney_top";
constexpr char kJoin[] = "btn_int_tourney_top_details_join";
constexpr char kSettings[] = "social/current_tournament:setting";
constexpr char kNotice[] = "wnd_int_dialog_common_information";
constexpr char kPuzzle[] = "btn_int_button_puzzle";
constexpr char kCollection[] = "int_puzzle_collection";

std::string TipOf(std::string_view lesson) { return Concat("obj_int_tutorial_", lesson); }

class DrawerLessonsTest : public WithTournament<GameTest> {
 protected:
  // In the workshop at the eighth level, with these lessons left to do.
  void Begin(const std::vector<std::string>& lessons, std::vector<std::string> off = {}) {
    // The level and the switched-off features have to be registered before StartWithLessons, so
    // that the game comes up with them already in place.
    BeforeStart([this, off] {
      SetLevel(8);
      for (const std::string& feature : off) engine().packets().SetFeature(feature, false);
    });
    StartWithLessons(lessons, "rm_keymasterworkshop");
    // One amulet only: the charge lesson's test counts on there being no second of the kind.
    GiveItem("amulet_ho_cooldown_dec", 1);
    GiveItem("magicenergy", 10);
  }
  QuestState State(std::string_view quest) { return Core<core::Quests>().State(quest); }
  // Ends a lesson by command, without its tip being read. The quest state is not checked here, so
  // callers that need the next lesson started assert it themselves.
  void Complete(std::string_view quest) { Send("Command_Logic_TryCompleteQuest", Record{{"name", quest}}); }

  // The lesson's arrow is on show, a little off the object.
  bool Points(std::string_view lesson, std::string_view object) const {
    const std::string arrow = Concat("spr_int_tutorial_", lesson, "_arrow_1");
    // A missing arrow gives false instead of a failure, so Points can be polled with WaitUntil
    // while the tip is still on its way.
    if (!IsShown(arrow)) return false;
    const Vec2 gap = Find(arrow).ScreenPosition() - Find(object).ScreenPosition();
    // The gap is a straight line on the screen: an arrow 50 across and 50 down from the object is
    // about 71 away and counts, one 100 by 100 away is about 141 and does not.
    return std::hypot(gap.x, gap.y) < 140;
  }
  // Nothing of the lesson shows for a while.
  bool StaysAway(std::string_view lesson) {
    // Fails as soon as the tip's object exists, even before it can be seen. A pass costs the full
    // 1.5 seconds of waiting.
    return !player.WaitUntil([&] { return Find(TipOf(lesson)).Exists(); }, 1.5);
  }
  void SetTournament(std::string_view setting, const Value& value) {
    Store(kSettings, setting, Record{{"value", value}});
  }
  // The bus keeps "area:word" as "area_word".
  std::size_t Subscribers(std::string_view event) const {
    const auto counts = bus().SubscriberCounts();
    std::string name(event);
    // Only the first colon is replaced, so "tourney:ended" is looked up as "tourney_ended". The
    // event passed in must contain a colon.
    name[name.find(':')] = '_';
    const auto found = counts.find(name);
    // An event missing from the counts reads as 0, which is what the tests expect once a lesson
    // has let go of it.
    return found == counts.end() ? 0 : found->second;
  }
  void OpenHall() {
    // The button may lie in the closed drawer, so the drawer is opened only when the button cannot
    // be tapped yet.
    if (!player.CanTap(kTourney)) OpenDrawer();
    TapAndWait(kTourney);
    // A failed ASSERT leaves only this helper; the calling test runs on to its own checks.
    ASSERT_TRUE(WaitForRoom(kHall));
  }
};

// What is set up before the amulets lesson starts. kFullScreen and kDoors both begin in the
// tournament hall, and kDoors goes on from there through a whole tournament scene.
enum class InTheWay { kNothing, kRaven, kDrawerOpen, kFullScreen, kDoors, kFrozenButton };

// The name becomes the end of the test's name, so gtest needs it unique and made of letters,
// digits or underscores.
struct AmuletCase {
  const char* name;
  InTheWay in_the_way;
};

class AmuletTipTest : public DrawerLessonsTest, public testing::WithParamInterface<AmuletCase> {};
INSTANTIATE_TEST_SUITE_P(Cases, AmuletTipTest,
                         testing::Values(AmuletCase{"DrawerClosed", InTheWay::kNothing},
                                         AmuletCase{"RavenSpeaking", InTheWay::kRaven},
                                         AmuletCase{"DrawerOpen", InTheWay::kDrawerOpen},
                                         AmuletCase{"InTheTournamentHall", InTheWay::kFullScreen},
                                         AmuletCase{"ThroughTheTournamentsDoors", InTheWay::kDoors},
                                         AmuletCase{"ButtonFrozen", InTheWay::kFrozenButton}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tip waits for the raven and for the map, opens the drawer if it must, and points at the amulets button.
TEST_P(AmuletTipTest, WaitsForWhatStandsInTheWayThenPointsAtTheButtonInTheOpenDrawer) {
  Begin({"tap_btn_participate", "tap_amulet_first"});
  const InTheWay in_the_way = GetParam().in_the_way;
  // The obstacle goes up while the first lesson is still open, so the amulets lesson meets it from
  // the moment it starts.
  if (in_the_way == InTheWay::kRaven) Int<QuestOperations>().GuideShow("str_see_guide_amulets", {}, false, "", {});
  if (in_the_way == InTheWay::kDrawerOpen) OpenDrawer();
  const bool in_hall = in_the_way == InTheWay::kFullScreen || in_the_way == InTheWay::kDoors;
  if (in_hall) OpenHall();
  if (in_the_way == InTheWay::kFrozenButton) hud().ButtonAmuletsHide(true);
  player.Wait(0.5);
  if (in_hall) {
    // Read in the hall, the join tip lets the amulets' lesson begin there.
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(TipOf("tap_btn_participate") + "_transparent"); }));
    // A tap in the middle of the screen is enough to read the join tip; the join button itself is
    // not pressed.
    player.TapAt(engine().scene().screen_size().Center());
  } else {
    Complete("tap_btn_participate");
  }
  // The quest has started in each case, so a tip that stays away below is being held back and is
  // not merely waiting for its turn.
  ASSERT_EQ(State("tap_amulet_first"), QuestState::kStarted);

  if (in_the_way == InTheWay::kRaven) {
    ASSERT_TRUE(player.WaitUntil([&] { return Int<QuestOperations>().IsGuideShow(); }));
    EXPECT_TRUE(StaysAway("tap_amulet_first")) << "not while the raven speaks";
    Int<QuestOperations>().GuideHide({});
  }
  // A tournament's scene ends with the heads-up of its screens, without the drawer.
  if (in_the_way == InTheWay::kDoors) {
    TapAndWait(kJoin);
    ASSERT_TRUE(WaitForRoom("int_tourney"));
    player.TapWhenReady("btn_int_tourney_mid_door_1");
    ASSERT_TRUE(WaitForRoom("tho_moonlitroad"));
    // The list is asked for anew on each round, because taking an item changes it. The limit of 40
    // keeps the test from running forever if the list never empties; at 1.8 seconds a round that
    // is at least 72 seconds of play.
    for (int left = 40; left > 0 && !scenes::HoPlayOf(context()).GetAvailableItemsList().empty(); --left) {
      ASSERT_TRUE(player.TapWhenReady(scenes::HoPlayOf(context()).GetAvailableItemsList().front(), 3));
      player.Wait(1.8);
    }
    ASSERT_TRUE(player.TapWhenReady("btn_int_dialog_ho_tourney_bot_close", 10));
    ASSERT_TRUE(WaitForRoom("int_tourney"));
    EXPECT_TRUE(StaysAway("tap_amulet_first")) << "not over the doors";
  }
  // Both hall cases meet here: the doors case has played its scene and stands in front of the
  // doors again. The same exit button leads out of either place.
  if (in_hall) {
    EXPECT_TRUE(StaysAway("tap_amulet_first")) << "not over the hall";
    TapAndWait("btn_int_button_exit");
  }
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_amulet_first", kAmulets); }, 4));
  // Only one case opened the drawer by hand before this, so in the others the lesson has to open
  // it.
  EXPECT_TRUE(hud().IsPanelButtonsOpened());
  player.Wait(0.4);
  // The tap lands in the middle of the screen and not on the amulets button, and it still has to
  // complete the lesson and take the tip away.
  player.TapAt(engine().scene().screen_size().Center());
  player.Wait(0.4);
  EXPECT_EQ(State("tap_amulet_first"), QuestState::kCompleted);
  EXPECT_FALSE(Find(TipOf("tap_amulet_first")).Exists());
  EXPECT_TRUE(player.CanTap(kAmulets)) << "nothing is left blocked";
}

TEST_F(DrawerLessonsTest, ThePuzzleTipWaitsWhilePuzzlesAreOffAndComesWhenTheyAreSwitchedOn) {
  Begin({"tap_amulet_energy", "tap_btn_puzzle_first"}, {"puzzle"});
  Complete("tap_amulet_energy");
  ASSERT_EQ(State("tap_btn_puzzle_first"), QuestState::kStarted);
  EXPECT_TRUE(StaysAway("tap_btn_puzzle_first"));
  // Nothing but the switch changes here: the quest was already started, so the lesson has to
  // notice the feature coming on by itself.
  engine().packets().SetFeature("puzzle", true);
  EXPECT_TRUE(player.WaitUntil([&] { return Points("tap_btn_puzzle_first", "btn_int_button_puzzle"); }, 4));
}

TEST_F(DrawerLessonsTest, AHiddenPuzzleButtonDoesNotHoldThePuzzleTipBack) {
  Begin({"tap_amulet_energy", "tap_btn_puzzle_first"});
  hud().ButtonPuzzleHide();
  // Makes sure the button really is hidden, or the test would pass without trying anything.
  ASSERT_EQ(hud().GetButtonPuzzleState(), ButtonState::kHide);
  Complete("tap_amulet_energy");
  // Only the tip's existence is checked, not where its arrow points.
  EXPECT_TRUE(player.WaitUntil([&] { return Find(TipOf("tap_btn_puzzle_first")).Exists(); }, 4));
}

// A window that waits while the collection is open holds its notes back; once it has come and gone on the map, the
// notes wait for the collection's next opening rather than open over the map.
TEST_F(DrawerLessonsTest, TheCollectionsNotesWaitForTheQueueAndOpenOnlyInTheCollection) {
  Begin({"opn_puzzle_first"});
  WindowQueue& queue = Service<WindowQueue>();
  // Frozen before the level-up window is asked for, so that the window stays waiting in the queue
  // instead of opening over the map.
  queue.FreezeWindowQueue(true);
  Int<ShopOperations>().DialogLevelUpShow({.level = 9});
  // Used twice, and the drawer may be open or closed by then, hence the check before opening it.
  const auto open_collection = [&] {
    if (!player.CanTap(kPuzzle)) OpenDrawer();
    TapAndWait(kPuzzle);
    ASSERT_TRUE(WaitForRoom(kCollection));
  };
  open_collection();
  EXPECT_FALSE(WaitForWindow(kNotice, 1.5)) << "not while a window waits";

  TapAndWait("btn_int_button_exit");
  queue.FreezeWindowQueue(false);
  queue.ShowWindowFromQueue();
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  TapAndWait("btn_int_dialog_levelup_bot_close");
  EXPECT_FALSE(WaitForWindow(kNotice, 1.5)) << "not over the map";
  // The quest must still be started after the window has gone, or the second opening would have no
  // notes left to show.
  EXPECT_EQ(State("opn_puzzle_first"), QuestState::kStarted);

  open_collection();
  EXPECT_TRUE(WaitForWindow(kNotice));
  EXPECT_EQ(State("opn_puzzle_first"), QuestState::kCompleted);
}

TEST_F(DrawerLessonsTest, WithoutASecondAmuletOfTheKindTheChargeLessonShowsNothingAndStaysStarted) {
  Begin({"tap_amulet_energy"});
  ASSERT_EQ(State("tap_amulet_energy"), QuestState::kStarted);
  OpenDrawer();
  TapAndWait(kAmulets);
  ASSERT_TRUE(WaitForWindow("int_dialog_amulets"));
  // Once the charge button can be tapped the dialog is ready, so a missing tip cannot be put down
  // to a dialog that is still opening.
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("btn_int_amulet_charge_1"); }));
  EXPECT_TRUE(StaysAway("tap_amulet_energy"));
  EXPECT_EQ(State("tap_amulet_energy"), QuestState::kStarted);
}

TEST_F(DrawerLessonsTest, TheTournamentButtonLessonIsNotStartedInALevelThatBeganWithTournamentsOff) {
  Begin({"tap_btn_tourney"}, {"tournaments"});
  // The quest counts as started even with tournaments off; it is the tip that must not come.
  ASSERT_EQ(State("tap_btn_tourney"), QuestState::kStarted);
  EXPECT_TRUE(StaysAway("tap_btn_tourney"));
}

// One change to a tournament and how many "tourney:ended" events it should cause. An unset state
// stands for a change that carries no state at all.
struct ChangeCase {
  const char* name;
  Value state;
  std::size_t ended;
};

class TourneyEndTest : public DrawerLessonsTest, public testing::WithParamInterface<ChangeCase> {};
INSTANTIATE_TEST_SUITE_P(Cases, TourneyEndTest,
                         testing::Values(ChangeCase{"Running", "current", 0}, ChangeCase{"Waiting", "waiting", 1},
                                         ChangeCase{"Over", "finished", 1}, ChangeCase{"NoState", Value(), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(TourneyEndTest, EveryChangeToATournamentThatIsNotRunningTellsOfAnEndOnce) {
  Begin({});
  // Watch returns a reference to a list that fills as events arrive, so it has to be taken before
  // the change is sent.
  const std::vector<Value>& ended = Watch("tourney:ended");
  Record change{{"id", 7}};
  // The "Waiting" case sends both id and state and expects one end; "NoState" sends the id alone
  // and expects one as well. Only "current" gives none.
  if (GetParam().state.IsSet()) change = Record{{"id", 7}, {"state", GetParam().state}};
  bus().CallInstantEventHandler("tourney:change_tournament", change);
  EXPECT_EQ(ended.size(), GetParam().ended);
}

// The join tip comes with the join button, steps aside while it is gone, never doubles, and ends with the tournament.
TEST_F(DrawerLessonsTest, TheJoinTipFollowsThePlayButtonAndEndsWithTheTournament) {
  Begin({"tap_btn_participate"});
  // Set before the hall opens, so that the hall comes up without its join button.
  SetTournament("state", "waiting");
  OpenHall();
  EXPECT_TRUE(StaysAway("tap_btn_participate")) << "no join button, no tip";

  SetTournament("state", "current");
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_btn_participate", kJoin); }, 3));
  // The button reports itself enabled twice more while the tip is already out. A lesson that
  // started over each time would leave more than one subscriber to the tournament's end.
  for (int again = 0; again < 2; ++again) bus().CallInstantEventHandler("interface:button_play_enabled");
  player.Wait(0.4);
  EXPECT_EQ(Subscribers("tourney:ended"), 1U);

  SetTournament("state", "waiting");
  ASSERT_TRUE(player.WaitUntil([&] { return !Find(TipOf("tap_btn_participate")).Exists(); }, 3));
  // Stepping aside is not finishing: the tip is gone but the quest stays open, which lets the tip
  // return with the button.
  EXPECT_EQ(State("tap_btn_participate"), QuestState::kStarted);
  SetTournament("state", "current");
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_btn_participate", kJoin); }, 3)) << "back with the button";
  EXPECT_EQ(Subscribers("tourney:ended"), 1U);

  // The stored state alone only hid the tip above. It is this event that ends the lesson, and with
  // it the subscription must go, down from 1 to 0.
  bus().CallInstantEventHandler("tourney:change_tournament", Record{{"id", 9}, {"state", "waiting"}});
  player.Wait(0.5);
  EXPECT_EQ(State("tap_btn_participate"), QuestState::kCompleted);
  EXPECT_FALSE(Find(TipOf("tap_btn_participate")).Exists());
  EXPECT_EQ(Subscribers("tourney:ended"), 0U);
}

// The tournament's notices look on from the first room that opens after the level's start.
TEST_F(DrawerLessonsTest, TheJoinTipEndsWhenTheTournamentRunsOutItsTime) {
  Begin({"tap_btn_participate"});
  // The game already stands in the workshop; going there again makes it the first room opened
  // after the start, so the notices are looking on before the time is skipped.
  Service<Cmn>().rooms().GotoRoom("rm_keymasterworkshop");
  player.Wait(1);
  OpenHall();
  ASSERT_TRUE(player.WaitUntil([&] { return Points("tap_btn_participate", kJoin); }, 3));
  // No event is sent by hand here: the end has to come from the clock alone.
  SkipTime(UntilTheEnd());
  ASSERT_TRUE(player.WaitUntil([&] { return !Find(TipOf("tap_btn_participate")).Exists(); }, 3));
  EXPECT_EQ(State("tap_btn_participate"), QuestState::kCompleted);
  EXPECT_EQ(Subscribers("tourney:ended"), 0U);
}

TEST_F(DrawerLessonsTest, TheJoinTipWaitsForTheNoticeOfTheTournamentsEnd) {
  Begin({"tap_btn_participate"});
  SetTournament("state", "waiting");
  OpenHall();
  // The next tournament begins while the hall stands open.
  SetTournament("tournamentId", 99);
  // The id changes before the state, so that when the state turns to "current" it already belongs
  // to another tournament than the one the hall opened with.
  SetTournament("state", "current");
  ASSERT_TRUE(WaitForWindow(kNotice));
  EXPECT_TRUE(Int<ScreenHooks>().IsDialogEndTourneyShowed());
  EXPECT_TRUE(StaysAway("tap_btn_participate"));
  // Closing the notice clears the flag, and the tip must then come without the hall being left and
  // entered again.
  TapAndWait("btn_int_dialog_common_information_bot_close");
  EXPECT_FALSE(Int<ScreenHooks>().IsDialogEndTourneyShowed());
  EXPECT_TRUE(player.WaitUntil([&] { return Points("tap_btn_participate", kJoin); }, 3));
}

}  // namespace
}  // namespace curio::test
