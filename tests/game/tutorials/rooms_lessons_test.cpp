// The lessons of the player's rooms: the rooms button and its list, the parlour's spring scene and the holiday places,
// for a player who has furnished the first room, each under a season of its own.

#include <cmath>

#include "engine/documents/db_query.h"
#include "engine/strings.h"
#include "game/tutorials/room_fixture.h"

namespace curio::test {
namespace {

constexpr char kRoomsButton[] = "btn_int_prm_bot_lft_rooms";
constexpr char kRightArrow[] = "obj_int_prm_panelrooms_mid_rooms_scroll_pages_rgt_arrow";
constexpr char kPanel[] = "obj_int_prm_panelrooms";
const std::vector<std::string> kLessons = {"see_player_ho", "btn_change_room", "btn_scroll_list_room",
                                           "see_player_firtree", "see_friend_firtree"};
const std::vector<std::string> kHolidayLessons = {"see_player_firtree", "see_friend_firtree"};

class RoomsLessonsTest : public Room {
 protected:
  // The player owns these rooms and stands in the first of them.
  void StartOwning(const std::vector<std::string>& rooms, std::vector<std::string> left = kLessons) {
    BeforeStart([this, rooms] {
      for (const std::string& room : rooms) {
        Query(DbQuery::Insert("player/rooms_own",
                              Record{{"name", room}, {"current", room == rooms.front()}, {"slots", List{}}}));
      }
    });
    StartWithLessons(left, "rm_keymasterworkshop");
  }

  bool Tip(std::string_view lesson) const { return IsShown(Concat("obj_int_tutorial_", lesson)); }
  // The lesson's arrow stands near the object, and its text is the one given.
  bool Points(std::string_view lesson, std::string_view object, double reach = 160) const {
    const std::string arrow = Concat("spr_int_tutorial_", lesson, "_arrow_1");
    if (!IsShown(arrow)) return false;
    const Vec2 gap = Find(arrow).ScreenPosition() - Find(object).ScreenPosition();
    return std::hypot(gap.x, gap.y) < reach;
  }
  std::string TipText(std::string_view lesson) const {
    return TextOf(Concat("txt_int_tutorial_", lesson, "_text_mid_desc"));
  }
  std::string Text(std::string_view id) const { return engine().strings().Get(id); }
};

TEST_F(RoomsLessonsTest, TheRoomsButtonAndThenTheListsArrowAreShownAndTheListTurnsItsPage) {
  StartOwning({"pr1"});
  OpenRoom();
  ASSERT_TRUE(player.WaitUntil([&] { return Points("btn_change_room", kRoomsButton); }));
  EXPECT_EQ(TipText("btn_change_room"), Text("str_btn_change_room"));
  TapTip("btn_change_room");
  EXPECT_EQ(State("btn_change_room"), QuestState::kCompleted);
  EXPECT_FALSE(Tip("btn_change_room"));
  EXPECT_FALSE(IsShown(kPanel)) << "the tap closes the tip only";

  Go(kRoomsButton, 1);
  ASSERT_TRUE(IsShown(kPanel));
  ASSERT_TRUE(player.WaitUntil([&] { return Points("btn_scroll_list_room", kRightArrow); }));
  TapTip("btn_scroll_list_room");
  EXPECT_EQ(State("btn_scroll_list_room"), QuestState::kCompleted);
  EXPECT_FALSE(IsShown("btn_int_prm_panelrooms_room_pr16"));
  Go(kRightArrow, 1);
  EXPECT_TRUE(IsShown("btn_int_prm_panelrooms_room_pr16"));
  EXPECT_TRUE(IsShown("obj_int_prm_panelrooms_room_pr16_lock"));
  EXPECT_EQ(TextOf("txt_int_prm_panelrooms_room_pr16_price"), "10");
  EXPECT_FALSE(player.CanTap(kRightArrow)) << "the list ends there";
}

TEST_F(RoomsLessonsTest, ARoomOfThePlayersIsEnteredAndALockedOneOpensOnlyForItsKeys) {
  StartOwning({"pr1", "pr5"}, {});
  OpenRoom();
  Go(kRoomsButton, 1);
  EXPECT_TRUE(IsShown("spr_int_prm_panelrooms_room_pr1_current"));
  Go(kRightArrow, 1);
  EXPECT_FALSE(IsShown("obj_int_prm_panelrooms_room_pr5_lock"));
  Go("btn_int_prm_panelrooms_room_pr5", 1);
  EXPECT_FALSE(IsShown(kPanel));
  EXPECT_TRUE(IsShown("obj_pr5"));
  EXPECT_FALSE(IsShown("obj_pr1"));
  EXPECT_EQ(Query(DbQuery::Find("player/rooms_own:current").Like(true))["name"], "pr5");

  GiveItem("room_key", 3);
  Go(kRoomsButton, 1);
  EXPECT_TRUE(IsShown("spr_int_prm_panelrooms_room_pr5_current")) << "the list opens at the room on show";
  Go("obj_int_prm_panelrooms_mid_rooms_scroll_pages_lft_arrow", 1);
  Go("btn_int_prm_panelrooms_room_pr3", 1);
  EXPECT_TRUE(IsShown(kPanel)) << "three keys of four open nothing";
  EXPECT_EQ(CountOf("room_key"), 3);
  GiveItem("room_key", 4);
  Go("btn_int_prm_panelrooms_room_pr3", 1);
  EXPECT_EQ(CountOf("room_key"), 0);
  EXPECT_TRUE(IsShown("obj_pr3"));
  EXPECT_EQ(TextOf("txt_int_prm_bot_title"), Text("str_int_prm_room_pr3"));
}

// At Christmas each room's holiday place calls for the tip, which points at it with a text of its own.
TEST_F(RoomsLessonsTest, AtChristmasTheHolidayPlaceOfEachRoomIsShownWithItsOwnText) {
  struct Case {
    const char* room;
    const char* place;
    const char* text;
  };
  for (const Case& row : {Case{"pr3", "obj_pr3_slot_firtree_gate", "str_see_player_firtree"},
                          Case{"pr5", "obj_pr5_slot_gift_gate", "str_see_player_gift_pr5"},
                          Case{"pr13", "obj_pr13_slot_gift_gate", "str_see_player_gift_pr5"},
                          Case{"pr16", "obj_pr16_slot_gift_gate", "str_see_player_gift_pr5"}}) {
    SCOPED_TRACE(row.room);
    UseSeason("christmas");
    StartOwning({row.room}, kHolidayLessons);
    OpenRoom();
    ASSERT_TRUE(player.WaitUntil([&] { return Points("see_player_firtree", row.place); }));
    EXPECT_EQ(TipText("see_player_firtree"), Text(row.text));
    EXPECT_FALSE(Tip("see_friend_firtree")) << "the player is at home";
    TapTip("see_player_firtree");
    EXPECT_EQ(State("see_player_firtree"), QuestState::kCompleted);
    Quit();
    save = {};
  }
}

// Out of season the place stays away and the lesson says nothing until a start at Christmas; the first room has no
// place at all.
TEST_F(RoomsLessonsTest, TheHolidayTipWaitsForChristmasAndForARoomThatHasAPlace) {
  UseSeason("none");
  StartOwning({"pr3", "pr1"}, kHolidayLessons);
  OpenRoom();
  player.Wait(1);
  EXPECT_FALSE(IsShown("obj_pr3_slot_firtree_gate"));
  EXPECT_FALSE(Tip("see_player_firtree"));
  Quit();
  UseSeason("christmas");
  StartGame();
  OpenRoom();
  EXPECT_TRUE(player.WaitUntil([&] { return Points("see_player_firtree", "obj_pr3_slot_firtree_gate"); }));
  Quit();

  save = {};
  StartOwning({"pr1", "pr3"}, kHolidayLessons);
  OpenRoom();
  player.Wait(1);
  EXPECT_FALSE(Tip("see_player_firtree")) << "the attic has no holiday place";
  Go(kRoomsButton, 1);
  Go("btn_int_prm_panelrooms_room_pr3", 1);
  EXPECT_TRUE(player.WaitUntil([&] { return Points("see_player_firtree", "obj_pr3_slot_firtree_gate"); }));
}

// The parlour's spring scene is shown once the home button is known, in spring only, and every opening of the
// parlour asks again.
TEST_F(RoomsLessonsTest, TheSpringSceneIsShownInSpringOnceTheHomeButtonIsKnown) {
  struct Case {
    const char* season;
    bool home_known;
    bool shown;
  };
  for (const Case& row : {Case{"spring", true, true}, Case{"none", true, false}, Case{"spring", false, false}}) {
    SCOPED_TRACE(Concat(row.season, row.home_known ? " with" : " without", " the home button known"));
    std::vector<std::string> left = {"see_player_ho"};
    if (!row.home_known) left.push_back("see_btn_home");
    UseSeason(row.season);
    StartOwning({"pr4", "pr1"}, left);
    OpenRoom();
    EXPECT_EQ(player.WaitUntil([&] { return Points("see_player_ho", "obj_pr4_ho_eventspring_gate", 200); }, 2),
              row.shown);
    EXPECT_EQ(IsShown("obj_pr4_ho_eventspring_gate"), std::string_view(row.season) == "spring");
    if (row.shown) {
      EXPECT_EQ(TipText("see_player_ho"), Text("str_see_player_ho"));
      TapTip("see_player_ho");
      EXPECT_EQ(State("see_player_ho"), QuestState::kCompleted);
    } else if (!row.home_known) {
      Send("Command_Logic_TryCompleteQuest", Record{{"name", "see_btn_home"}});
      LeaveScreen();
      OpenRoom();
      EXPECT_TRUE(player.WaitUntil([&] { return Points("see_player_ho", "obj_pr4_ho_eventspring_gate", 200); }));
    }
    Quit();
    save = {};
  }
}

// In a friend's room at Christmas the tip follows the friend's room, and has no rows of its own for the later rooms:
// there it stands at the interface's centre with the fir tree's text.
TEST_F(RoomsLessonsTest, InAFriendsRoomAtChristmasTheTipFollowsTheFriendsRoom) {
  struct Case {
    const char* entry;
    const char* room;
    const char* place;  // what the arrow points at, if the room has a row
    const char* text;
  };
  for (const Case& row :
       {Case{"obj_int_prm_panelfriends_mid_id_20417", "pr5", "obj_pr5_slot_gift_gate", "str_see_friend_gift_pr5"},
        Case{"obj_int_prm_panelfriends_mid_id_31876", "pr13", nullptr, "str_see_friend_firtree"}}) {
    SCOPED_TRACE(row.room);
    UseSeason("christmas");
    StartOwning({"pr1"}, kHolidayLessons);
    OpenRoom();
    Go("btn_int_prm_bot_rgt_friends", 1);
    Go(row.entry, 1.5);
    ASSERT_TRUE(player.WaitUntil([&] { return IsShown(Concat("obj_", row.room)); }));
    ASSERT_TRUE(player.WaitUntil([&] { return Tip("see_friend_firtree"); }));
    player.Wait(0.5);
    EXPECT_EQ(TipText("see_friend_firtree"), Text(row.text));
    EXPECT_FALSE(Tip("see_player_firtree")) << "the room is a friend's";
    if (row.place) {
      EXPECT_TRUE(Points("see_friend_firtree", row.place));
    } else {
      const Vec2 box = Find("obj_int_tutorial_see_friend_firtree_text").ScreenPosition();
      EXPECT_NEAR(box.x, 512, 1);
      EXPECT_NEAR(box.y, 384, 1);
      const Vec2 arrow = Find("spr_int_tutorial_see_friend_firtree_arrow_1").ScreenPosition();
      EXPECT_LT(std::hypot(arrow.x - 512, arrow.y - 384), 40);
    }
    TapTip("see_friend_firtree");
    EXPECT_EQ(State("see_friend_firtree"), QuestState::kCompleted);
    Quit();
    save = {};
  }
}

// Begun while the player is at a friend's, the rooms button's lesson waits until the button shows at home.
TEST_F(RoomsLessonsTest, TheRoomsButtonsLessonBegunInAFriendsRoomWaitsForTheButtonAtHome) {
  std::vector<std::string> left = kLessons;
  left.push_back("see_btn_home");
  StartOwning({"pr1"}, left);
  OpenRoom();
  Go("btn_int_prm_bot_rgt_friends", 1);
  Go("obj_int_prm_panelfriends_mid_id_20417", 1.5);
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("btn_int_prm_bot_lft_home"); }));
  if (player.WaitUntil([&] { return Tip("see_btn_home"); }, 1)) {
    TapTip("see_btn_home");
  } else {
    Send("Command_Logic_TryCompleteQuest", Record{{"name", "see_btn_home"}});
  }
  ASSERT_EQ(State("btn_change_room"), QuestState::kStarted);
  player.Wait(1);
  EXPECT_FALSE(Tip("btn_change_room"));
  Go("btn_int_prm_bot_lft_home", 1);
  EXPECT_TRUE(player.WaitUntil([&] { return Points("btn_change_room", kRoomsButton); }));
}

// The rooms panel opened before the rooms button's lesson begins uses up the lesson's ending by the panel, so that
// its tip ends at a press only; the list's lesson, begun with the panel still open under that tip, shows at once.
TEST_F(RoomsLessonsTest, TheListsLessonBegunWithTheListOpenShowsAtOnce) {
  std::vector<std::string> left = kLessons;
  left.push_back("see_btn_home");
  StartOwning({"pr1"}, left);
  OpenRoom();
  Go(kRoomsButton, 1);
  ASSERT_TRUE(IsShown(kPanel));
  Send("Command_Logic_TryCompleteQuest", Record{{"name", "see_btn_home"}});
  ASSERT_TRUE(player.WaitUntil([&] { return Points("btn_change_room", kRoomsButton); }));
  EXPECT_TRUE(IsShown(kPanel));
  TapTip("btn_change_room");
  EXPECT_EQ(State("btn_change_room"), QuestState::kCompleted);
  EXPECT_TRUE(player.WaitUntil([&] { return Points("btn_scroll_list_room", kRightArrow); }, 1));
}

TEST_F(RoomsLessonsTest, TheSpringFlowersLeadIntoTheParlourSceneWhichEndsBackInTheRoom) {
  UseSeason("spring");
  StartOwning({"pr4"}, {});
  OpenRoom();
  const int coins = CountOf("coin");
  Go("obj_pr4_ho_eventspring_gate", 3);
  ASSERT_EQ(CurrentRoom(), "ho_springparlour");
  FindEveryItem();
  CloseResult();
  player.Wait(2);
  EXPECT_EQ(CurrentRoom(), "int_player_room");
  EXPECT_TRUE(IsShown("obj_pr4"));
  PickUpRewards();
  EXPECT_GT(CountOf("coin"), coins);

  Go("obj_pr4_ho_eventspring_gate", 2);
  EXPECT_EQ(CurrentRoom(), "int_player_room") << "the flowers rest after a search";
  ASSERT_TRUE(IsShown("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_mid_description"),
            "The Spring Parlour's flowers has only just been searched. Come back to it in a little while.");
}

}  // namespace
}  // namespace curio::test
