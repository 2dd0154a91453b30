// The lessons of the room's first chest, its friends and the home button, at their edges.

#include <cmath>
#include <string>
#include <vector>

#include "core/quests/quests.h"
#include "engine/documents/db_query.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

// The order matters, since Start takes an index into this list: 0 leaves them all to learn, 1
// begins at the friends button and 2 at the friends panel. A lesson put in near the front shifts
// what those numbers mean in the tests below.
const std::vector<std::string> kLessons = {"playerroom_first_chest", "see_btnfriends",     "see_panelfriends",
                                           "see_btn_home",           "see_player_ho",      "btn_change_room",
                                           "btn_scroll_list_room",   "see_player_firtree", "see_friend_firtree"};
constexpr char kChestLesson[] = "playerroom_first_chest";
constexpr char kChest[] = "obj_pr1_chest";
constexpr char kFriendsButton[] = "btn_int_prm_bot_rgt_friends";
// The entry of the game's own friend; the -2 is the same user id that Start makes a friend.
constexpr char kBotEntry[] = "obj_int_prm_panelfriends_mid_id_-2";

// Starts a player in a furnished attic and gives the tests their taps, events and checks. Tip and
// Done are separate questions: a tip can be closed while its lesson is still open, and a lesson
// can end without its tip ever having been shown.
class RoomVisitLessonsTest : public GameTest {
 protected:
  // A player at home in the attic, with these lessons (of the room's, from `first` on) still to learn.
  void Start(std::size_t first = 0, std::vector<std::string> also_left = {}, bool bot_friend = true) {
    // Runs as part of the start, hence the flag captured by value. The game's own friend is
    // updated rather than inserted, so the row is expected to be in the data already; without
    // bot_friend its state is left as it was.
    BeforeStart([this, bot_friend] {
      SetLevel(12);
      Query(DbQuery::Insert("player/rooms_own", Record{{"name", "pr1"}, {"current", true}, {"slots", List{"table"}}}));
      if (bot_friend) Query(DbQuery::Update("social/friends:userId", Record{{"state", "friend"}}).Like(-2));
    });
    // Drops the first lessons from the list: with first = 2, seven of the nine are left, beginning
    // with see_panelfriends. The index must not exceed the size of the list.
    std::vector<std::string> left(kLessons.begin() + static_cast<std::ptrdiff_t>(first), kLessons.end());
    left.insert(left.end(), also_left.begin(), also_left.end());
    StartWithLessons(left);
  }
  // A failed ASSERT in a helper returns from the helper alone, and the test goes on, so the first
  // failure reported is the one to read.
  void OpenRoom() {
    ASSERT_TRUE(player.TapWhenReady("btn_int_panel_buttons"));
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_playerroom"));
    ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_player_room"; }));
    player.Wait(0.5);
  }
  void CloseRoom() {
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_exit"));
    ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() != "int_player_room"; }));
    player.Wait(0.5);
  }
  // Writes straight to the database, and an empty name stands for no chest. The callers open the
  // room afterwards, or close and open it again, before they look for the chest.
  void PutChest(std::string_view chest) {
    Query(DbQuery::Update("player/rooms_own:name", Record{{"chest", chest}}).Like("pr1"));
  }
  // Calls the event's handlers directly, so that a test can send a click or a chest's appearance
  // at a moment when no tap could cause it.
  void Fire(std::string_view event, const Value& param = {}) {
    bus().CallInstantEventHandler(event, param);
    player.Wait(0.5);
  }
  void TapAnywhere() {
    player.TapAt({20, 400});
    player.Wait(0.5);
  }
  bool Tip(std::string_view lesson) const { return IsShown(Concat("obj_int_tutorial_", lesson)); }
  bool Done(std::string_view quest) { return Core<core::Quests>().State(quest) == QuestState::kCompleted; }
  // The lesson's one arrow rests at that point of the screen, turned so, and bobs only along its way.
  void ExpectArrow(std::string_view lesson, Vec2 at, double ang) {
    const std::string arrow = Concat("spr_int_tutorial_", lesson, "_arrow_1");
    const Vec2 off = Find(arrow).ScreenPosition() - at;
    // The cross product with this unit vector is the distance from the arrow's line, which may be
    // at most 1, while the distance along it may reach 40 for the bobbing. With ang = 0 the way is
    // (0, 1), so x must match and y may swing; with ang = 0.5 an offset of (9.6, 17.6) lies on the
    // line and passes.
    const Vec2 way = {std::sin(ang), std::cos(ang)};
    EXPECT_NEAR(off.x * way.y - off.y * way.x, 0, 1) << lesson;
    EXPECT_LE(std::hypot(off.x, off.y), 40) << lesson;
    // The turn is carried by the picture inside the arrow, and with the opposite sign: 0.5 here is
    // an angle of -0.5 there.
    EXPECT_NEAR(Find(Concat(arrow, "_picture")).angle(), -ang, 1e-9) << lesson;
  }
};

TEST_F(RoomVisitLessonsTest, TheFirstChestsTipClosesAtATapAnywhereAndTheLessonEndsWithTheChestOpened) {
  Start();
  // Start inserts the room without a chest, so a chest found here can only have come from the
  // lesson as it began.
  EXPECT_EQ(Query(DbQuery::Find("player/rooms_own:name").Like("pr1"))["chest"], "chest_wooden")
      << "the lesson's quest puts the chest there";
  OpenRoom();
  ASSERT_TRUE(Tip(kChestLesson));
  // The arrow stands off the corner of the chest's input rectangle.
  ExpectArrow(kChestLesson, Vec2{80 + 70, 558 - 70}, 0);
  TapAnywhere();
  EXPECT_FALSE(Tip(kChestLesson));
  EXPECT_TRUE(IsShown(kChest)) << "the tap was the tip's, not the chest's";
  // Time enough for a wrong step to show itself: closing the tip must neither end the lesson nor
  // bring on the next one.
  player.Wait(2);
  EXPECT_FALSE(Done(kChestLesson)) << "the chest is still shut";
  EXPECT_FALSE(Tip("see_btnfriends"));
  ASSERT_TRUE(player.Tap(kChest));
  EXPECT_TRUE(Done(kChestLesson));
  EXPECT_TRUE(player.WaitUntil([&] { return !IsShown(kChest); })) << "the chest opened";
  EXPECT_TRUE(player.WaitUntil([&] { return Tip("see_btnfriends"); }));
}

// Declared ahead because the two types need each other: the case holds a pointer to a method of
// the class, and the class takes the case as its parameter.
class ChestCases;

// One way to play the first chest's lesson, with the state expected afterwards. also_left names
// lessons to leave open besides those of the room.
struct ChestCase {
  const char* name;
  std::vector<std::string> also_left;
  void (ChestCases::*play)();
  bool tip;        // the chest's tip is on show at the end
  bool completed;  // and the lesson is done
};

// The plays are public so that the table below, which stands outside the class, can take their
// addresses.
class ChestCases : public RoomVisitLessonsTest, public testing::WithParamInterface<ChestCase> {
 public:
  // With see_pet_slot still open the chest's lesson has not begun, so the click must not count.
  // Completing that quest starts the lesson, and the tip then comes as usual. Were the click sent
  // after the command, it would end the lesson, as in ClickWhileTheLessonWaits.
  void ClickBeforeTheLessonStarts() {
    Fire("int_plr:click_chest");
    Send("Command_Logic_TryCompleteQuest", Record{{"name", "see_pet_slot"}});
    OpenRoom();
    EXPECT_TRUE(Tip(kChestLesson));
    EXPECT_FALSE(Done(kChestLesson));
  }
  // The player leaves the room with the chest shut, and finds the tip with it again.
  void TipClosedAndTheChestLeftShut() {
    OpenRoom();
    TapAnywhere();
    EXPECT_FALSE(Tip(kChestLesson));
    CloseRoom();
    OpenRoom();
  }
  // Here the lesson has begun and waits for a chest to appear, so the click completes it before
  // the room is even opened, and no tip follows.
  void ClickWhileTheLessonWaits() {
    Fire("int_plr:click_chest");
    OpenRoom();
  }
  void ChestInTheCustomisationAndWithoutAName() {
    // With no chest in the room, the two events below are the only news of one, and each is to be
    // passed over for its own reason.
    PutChest("");
    OpenRoom();
    ASSERT_TRUE(player.TapWhenReady("btn_int_prm_bot_mid_customization"));
    Fire("int_plr:show_chest", Record{{"name", kChest}});
    EXPECT_FALSE(Tip(kChestLesson)) << "in the customisation";
    ASSERT_TRUE(player.TapWhenReady("btn_int_prm_bot_mid_done"));
    Fire("int_plr:show_chest", Record{});
    EXPECT_FALSE(Tip(kChestLesson)) << "without a name";
    PutChest("chest_wooden");
    CloseRoom();
    OpenRoom();
  }
  void RoomOpenedAgainAndAgain() {
    PutChest("");
    // Three openings with no chest must neither use the lesson up nor leave anything behind that
    // would bring the tip back once the chest has been opened.
    for (int i = 0; i < 3; ++i) {
      OpenRoom();
      CloseRoom();
    }
    PutChest("chest_wooden");
    OpenRoom();
    EXPECT_TRUE(Tip(kChestLesson));
    TapAnywhere();
    ASSERT_TRUE(player.Tap(kChest));
    // The next lesson's hooked tap opens the panel.
    ASSERT_TRUE(player.TapWhenReady(kFriendsButton));
    ASSERT_TRUE(player.TapWhenReady("btn_int_prm_panelfriends_top_exit"));
    CloseRoom();
    OpenRoom();
  }
};

// The names become parts of the test names, so they must be unique and made of letters and digits
// only.
const ChestCase kChestCases[] = {
    {"AClickBeforeTheLessonStartsIsNoneOfIts",
     {"see_pet_slot"},
     &ChestCases::ClickBeforeTheLessonStarts,
     /*tip=*/true,
     /*completed=*/false},
    {"ATipClosedWithTheChestLeftShutComesAgainWithTheChest",
     {},
     &ChestCases::TipClosedAndTheChestLeftShut,
     /*tip=*/true,
     /*completed=*/false},
    {"AClickWhileTheLessonWaitsEndsItWithNoTip",
     {},
     &ChestCases::ClickWhileTheLessonWaits,
     /*tip=*/false,
     /*completed=*/true},
    {"AChestInTheCustomisationOrWithoutANameIsPassedOverAndTheNextIsShown",
     {},
     &ChestCases::ChestInTheCustomisationAndWithoutAName,
     /*tip=*/true,
     /*completed=*/false},
    {"OpeningTheRoomAgainAndAgainBeforeAChestGivesOneTipAndNoneAfterIt",
     {},
     &ChestCases::RoomOpenedAgainAndAgain,
     /*tip=*/false,
     /*completed=*/true},
};

// Runs one row of the table: the start, the play, then the two outcomes. A play may check things
// on the way, but the state it leaves is judged here.
TEST_P(ChestCases, Play) {
  const ChestCase& c = GetParam();
  Start(0, c.also_left);
  (this->*c.play)();
  EXPECT_EQ(Tip(kChestLesson), c.tip);
  EXPECT_EQ(Done(kChestLesson), c.completed);
}

INSTANTIATE_TEST_SUITE_P(FirstChest, ChestCases, testing::ValuesIn(kChestCases),
                         [](const testing::TestParamInfo<ChestCase>& info) { return info.param.name; });

TEST_F(RoomVisitLessonsTest, TheFriendsButtonThenTheGamesOwnFriendThenTheHomeButtonAreTaught) {
  // Begins at the friends button, with the chest's lesson already learnt, so that no chest tip
  // stands in the way.
  Start(1);
  OpenRoom();
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("see_btnfriends"); }));
  const Vec2 button = Find(kFriendsButton).ScreenPosition();
  ExpectArrow("see_btnfriends", button + Vec2{-50, -80}, 0.5);
  ASSERT_TRUE(player.Tap(kFriendsButton));
  EXPECT_TRUE(Done("see_btnfriends"));
  EXPECT_TRUE(IsShown("obj_int_prm_panelfriends")) << "the button did what it always does";

  ASSERT_TRUE(player.WaitUntil([&] { return Tip("see_panelfriends"); }));
  ExpectArrow("see_panelfriends", Find(kBotEntry).ScreenPosition() + Vec2{50, -80}, -0.5);
  ASSERT_TRUE(player.Tap(kBotEntry));
  EXPECT_TRUE(Done("see_panelfriends"));

  ASSERT_TRUE(player.WaitUntil([&] { return Tip("see_btn_home"); }));
  EXPECT_TRUE(Int<ScreenHooks>().PR_IsVisitFriend()) << "the entry did what it always does";
  ExpectArrow("see_btn_home", Find("btn_int_prm_bot_lft_home").ScreenPosition() + Vec2{50, -80}, -0.5);
  // The tip does not take a tap the moment it appears, so a little time passes before the tap that
  // closes it.
  player.Wait(0.4);
  // Unlike the two lessons before it, this one ends at a tap anywhere, and the player stays in the
  // friend's room.
  TapAnywhere();
  EXPECT_TRUE(Done("see_btn_home"));
  EXPECT_FALSE(Tip("see_btn_home"));
  EXPECT_TRUE(Int<ScreenHooks>().PR_IsVisitFriend()) << "the home button is not hooked";
}

// At Christmas the first visit, which the lessons lead to, shows the friend's fir tree too; each tip ends at a press.
TEST_F(RoomVisitLessonsTest, AtChristmasTheFirstVisitToTheGamesOwnFriendShowsTheirFirTree) {
  UseSeason("christmas");
  Start(1);
  OpenRoom();
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("see_btnfriends"); }));
  ASSERT_TRUE(player.Tap(kFriendsButton));
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("see_panelfriends"); }));
  ASSERT_TRUE(player.Tap(kBotEntry));
  // The two tips come one after the other, the fir tree's first, and the second is waited for only
  // when the first has been closed. A tip counts as ready once its transparent layer takes input,
  // since a tap before that would not close it.
  for (const char* lesson : {"see_friend_firtree", "see_btn_home"}) {
    ASSERT_TRUE(player.WaitUntil([&] {
      return Tip(lesson) && Find(Concat("obj_int_tutorial_", lesson, "_transparent")).input();
    })) << lesson;
    player.Wait(0.4);
    TapAnywhere();
    EXPECT_TRUE(Done(lesson)) << lesson;
  }
  EXPECT_FALSE(Tip("see_friend_firtree") || Tip("see_btn_home"));
}

// The texts stand off their targets by offsets that grow with the interface, the arrows by plain pixels.
TEST_F(RoomVisitLessonsTest, OnAWidePhoneTheTipsKeepTheirPlacesBesideTheButtons) {
  UseDevice("android", Size{2340, 1080});
  Start(1);
  const double s = Service<Cmn>().GetInterfaceScale();
  // At a scale of 1 the scaled and the plain offsets would be equal, and the checks below could
  // not tell them apart. At 1.5, for example, the first text stands 231 to the left of the button
  // and 319.5 above it, while the arrow keeps its 50 and 80.
  ASSERT_GT(s, 1);
  const auto text_of = [&](std::string_view lesson) {
    return Find(Concat("obj_int_tutorial_", lesson, "_text")).ScreenPosition();
  };
  OpenRoom();
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("see_btnfriends"); }));
  const Vec2 friends = Find(kFriendsButton).ScreenPosition();
  EXPECT_NEAR(text_of("see_btnfriends").x, friends.x - 154 * s, 1);
  EXPECT_NEAR(text_of("see_btnfriends").y, friends.y - 213 * s, 1);
  ExpectArrow("see_btnfriends", friends + Vec2{-50, -80}, 0.5);
  ASSERT_TRUE(player.Tap(kFriendsButton));
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("see_panelfriends"); }));
  const Vec2 entry = Find(kBotEntry).ScreenPosition();
  EXPECT_NEAR(text_of("see_panelfriends").x, entry.x + 80 * s, 1);
  EXPECT_NEAR(text_of("see_panelfriends").y, entry.y - 213 * s, 1);
  ASSERT_TRUE(player.Tap(kBotEntry));
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("see_btn_home"); }));
  const Vec2 home = Find("btn_int_prm_bot_lft_home").ScreenPosition();
  EXPECT_NEAR(text_of("see_btn_home").x, home.x + 180 * s, 1);
  EXPECT_NEAR(text_of("see_btn_home").y, home.y - 213 * s, 1);
  ExpectArrow("see_btn_home", home + Vec2{50, -80}, -0.5);
}

TEST_F(RoomVisitLessonsTest, APanelAlreadyShowingWhenThePanelsLessonStartsIsNoticedOnlyWhenItShowsAgain) {
  Start();
  // Takes away the chest that the first lesson has put in the room, so that its tip does not come
  // up before the friends button is tapped.
  PutChest("");
  OpenRoom();
  ASSERT_TRUE(player.Tap(kFriendsButton));
  player.Wait(0.5);
  // The two lessons are completed by command, in their order, so that the panel's lesson starts
  // while the panel is already open.
  Send("Command_Logic_TryCompleteQuest", Record{{"name", "playerroom_first_chest"}});
  Send("Command_Logic_TryCompleteQuest", Record{{"name", "see_btnfriends"}});
  player.Wait(0.5);
  // Without this the missing tip below would prove nothing, as the lesson might simply not have
  // started.
  ASSERT_EQ(Core<core::Quests>().State("see_panelfriends"), QuestState::kStarted);
  EXPECT_TRUE(IsShown("obj_int_prm_panelfriends"));
  EXPECT_FALSE(Tip("see_panelfriends"));

  // The friends button's lesson still points at it: its tap closes the panel, as a tap on the button does.
  ASSERT_TRUE(player.Tap(kFriendsButton));
  player.Wait(0.5);
  EXPECT_FALSE(IsShown("obj_int_prm_panelfriends"));
  // Opening the panel again is what the waiting lesson notices, and now its tip comes.
  ASSERT_TRUE(player.TapWhenReady(kFriendsButton));
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("see_panelfriends"); }));
}

TEST_F(RoomVisitLessonsTest, TheFriendsListIsScrolledBackToItsStartBeforeTheGamesOwnFriendIsShown) {
  Start(2);
  // Eight more friends make the list long enough to scroll. Their ids run from 90001 to 90008,
  // well away from the -2 of the game's own friend.
  for (int id = 1; id <= 8; ++id) {
    Query(DbQuery::Insert("social/friends", Record{{"userId", 90000 + id},
                                                   {"name", Concat("Friend ", id)},
                                                   {"photo", "woman"},
                                                   {"level", id},
                                                   {"state", "friend"}}));
  }
  OpenRoom();
  ASSERT_TRUE(player.Tap(kFriendsButton));
  // The panel is still fading in.
  ASSERT_TRUE(player.Tap("obj_int_prm_panelfriends_mid_rgt_arrow"));
  ASSERT_FALSE(Tip("see_panelfriends"));
  // Shows that the list really had moved; otherwise the 0 found after the tip could be a list that
  // was never scrolled.
  EXPECT_GT(Find("scc_int_prm_panelfriends_mid_list").scroll_position(), 0);
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("see_panelfriends"); }));
  EXPECT_EQ(Find("scc_int_prm_panelfriends_mid_list").scroll_position(), 0);
  // The list's arrows follow it back: nothing lies before the start, more lies after it.
  const Object back = Find("obj_int_prm_panelfriends_mid_lft_arrow");
  const Object on = Find("obj_int_prm_panelfriends_mid_rgt_arrow");
  EXPECT_FALSE(back.input());
  EXPECT_LT(back.alpha(), 1);
  EXPECT_TRUE(on.input());
  EXPECT_EQ(on.alpha(), 1);
  ExpectArrow("see_panelfriends", Find(kBotEntry).ScreenPosition() + Vec2{50, -80}, -0.5);
  ASSERT_TRUE(player.Tap(kBotEntry));
  EXPECT_TRUE(Done("see_panelfriends"));
}

TEST_F(RoomVisitLessonsTest, WithoutTheGamesOwnFriendThePanelsLessonEndsWithNoTip) {
  // The empty braces only fill the place of also_left, so that the flag after them can be given.
  Start(2, {}, /*bot_friend=*/false);
  OpenRoom();
  ASSERT_TRUE(player.Tap(kFriendsButton));
  player.Wait(0.5);
  EXPECT_FALSE(Tip("see_panelfriends"));
  // With no entry to point at, the lesson completes itself instead of waiting for a tap that could
  // never come.
  EXPECT_TRUE(Done("see_panelfriends"));
}

}  // namespace
}  // namespace curio::test
