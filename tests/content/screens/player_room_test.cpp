// The player's room as a screen: the chest in it, the friends panel and the visit to a friend's room.

#include <cmath>

#include "engine/documents/db_query.h"
#include "game/ports/screens.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

// The button names above the room's bar are spelled out whole, while kEntry below is only a
// beginning.
constexpr char kFriendsButton[] = "btn_int_prm_bot_rgt_friends";
constexpr char kHome[] = "btn_int_prm_bot_lft_home";
// A friend's userId completes this prefix, so userId -2 gives obj_int_prm_panelfriends_mid_id_-2.
constexpr char kEntry[] = "obj_int_prm_panelfriends_mid_id_";
constexpr char kChest[] = "obj_pr1_chest";

// StartPlayer comes first, as it sets the save and starts the game, and OpenRoom then walks in
// from the map. Events watched between the two also include those that entering the room sends.
class PlayerRoomTest : public GameTest {
 protected:
  // A player of later play, who owns the attic; `chest` waits there unless empty.
  void StartPlayer(std::string_view chest = "", std::string_view table = "pr+_table_books") {
    // The captures copy both views into strings, so the step owns its text whenever it is run.
    BeforeStart([this, chest = std::string(chest), table = std::string(table)] {
      SetLevel(12);
      // The room has one slot, "table", and the `table` argument names what stands in it.
      // SlotButtonTest passes an empty name for a bare slot.
      Query(DbQuery::Insert("player/rooms_own", Record{{"name", "pr1"},
                                                       {"current", true},
                                                       {"slots", List{"table"}},
                                                       {"items", Record{{"table", table}}},
                                                       {"chest", chest}}));
      // Makes the game's own friend, userId -2, a friend from the start, so that the visits below
      // need no request to be accepted first.
      Query(DbQuery::Update("social/friends:userId", Record{{"state", "friend"}}).Like(-2));
    });
    StartFreePlay();
  }
  // A failed ASSERT in here leaves only this helper: the failure is recorded, but the calling test
  // goes on.
  void OpenRoom() {
    ASSERT_TRUE(player.TapWhenReady("btn_int_panel_buttons"));
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_playerroom"));
    // A tap only asks for the change of room, so the current room is polled before the half second
    // of settling.
    ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_player_room"; }));
    player.Wait(0.5);
  }
  ScreenHooks& hooks() const { return Int<ScreenHooks>(); }
};

TEST_F(PlayerRoomTest, TheFriendsPanelListsTheFriendsWithTheGamesOwnFirst) {
  StartPlayer();
  // The list behind the reference grows as events arrive. A copy taken here would stay empty.
  const std::vector<Value>& panels = Watch("int_plr:show_panelfriends");
  OpenRoom();
  EXPECT_TRUE(hooks().GetPRPanelBotShowRgt());
  ASSERT_TRUE(player.Tap(kFriendsButton));
  // The event belongs to the end of the fade, not to the tap, so there must be none yet and one
  // after 0.35 seconds.
  EXPECT_TRUE(panels.empty()) << "while it fades in";
  player.Wait(0.35);
  EXPECT_EQ(panels.size(), 1u);
  for (const char* id : {"-2", "20417", "31876"}) EXPECT_TRUE(player.CanTap(Concat(kEntry, id))) << id;
  // A smaller x is further left, which makes -2 the first entry.
  EXPECT_LT(Find(Concat(kEntry, "-2")).ScreenPosition().x, Find(Concat(kEntry, "20417")).ScreenPosition().x);
  EXPECT_FALSE(Find(Concat(kEntry, "40952")).Exists()) << "only friends are visited";
  EXPECT_EQ(TextOf("tad_int_prm_panelfriends_mid_id_-2_name"), "John");

  ASSERT_TRUE(player.Tap("btn_int_prm_panelfriends_top_exit"));
  EXPECT_FALSE(IsShown("obj_int_prm_panelfriends"));
  ASSERT_TRUE(player.Tap(kFriendsButton));
  // The exit follows the opening tap with no wait between them, which cuts the fade short. The
  // wait below then gives a late event time to come, and the count must still be 1.
  ASSERT_TRUE(player.Tap("btn_int_prm_panelfriends_top_exit"));
  player.Wait(0.35);
  EXPECT_EQ(panels.size(), 1u) << "a panel closed while it fades in has not shown";
}

TEST_F(PlayerRoomTest, AFriendsRoomIsVisitedAndTheHomeButtonLeadsBack) {
  StartPlayer();
  const std::vector<Value>& homes = Watch("int_plr:btn_home_show");
  const std::vector<Value>& friend_buttons = Watch("int_plr:btn_friend_show");
  OpenRoom();
  EXPECT_FALSE(hooks().PR_IsVisitFriend());
  EXPECT_EQ(hooks().GetCurrentPR(), "pr1");
  // Opening the player's own room may already have sent this event, so the visit is measured
  // against the count up to here and not against a fixed number.
  const std::size_t shown_at_home = friend_buttons.size();
  ASSERT_TRUE(player.Tap(kFriendsButton));
  ASSERT_TRUE(player.Tap(Concat(kEntry, "-2")));
  player.Wait(0.1);

  EXPECT_TRUE(hooks().PR_IsVisitFriend());
  EXPECT_EQ(hooks().GetCurrentPR(), "pr3") << "the room that the pack gives the game's own friend";
  // Watched since before OpenRoom, so a total of one also shows that the player's own room did not
  // announce the home button.
  EXPECT_EQ(homes.size(), 1u);
  EXPECT_GT(friend_buttons.size(), shown_at_home);
  EXPECT_TRUE(IsShown("obj_pr3"));
  EXPECT_FALSE(IsShown("obj_pr1"));
  EXPECT_TRUE(IsShown("spr_pr3_slot_table_item")) << "a friend's room is furnished";
  EXPECT_TRUE(player.CanTap(kHome));
  // What changes the player's own room is out of reach during a visit, and the customisation
  // button must answer again after the way home.
  EXPECT_FALSE(player.CanTap("btn_int_prm_bot_lft_rooms"));
  EXPECT_FALSE(player.CanTap("btn_int_prm_bot_mid_customization"));
  EXPECT_EQ(TextOf("txt_int_prm_bot_title"), "John’s room");

  // No wait follows, so the room, the title and the buttons must be back by the time the tap is
  // done.
  ASSERT_TRUE(player.Tap(kHome));
  EXPECT_FALSE(hooks().PR_IsVisitFriend());
  EXPECT_EQ(hooks().GetCurrentPR(), "pr1");
  EXPECT_TRUE(IsShown("obj_pr1"));
  EXPECT_FALSE(IsShown(kHome));
  EXPECT_TRUE(player.CanTap("btn_int_prm_bot_mid_customization"));
  EXPECT_EQ(TextOf("txt_int_prm_bot_title"), "Your Attic");
}

TEST_F(PlayerRoomTest, OnlyAFriendIsVisitedAndAVisitAnsweredAfterLeavingIsDropped) {
  StartPlayer();
  OpenRoom();
  // Sent directly, because the panel has no entry for 40952 to tap. The refusal has to come from
  // the request itself.
  EXPECT_FALSE(Send("Request_Room_VisitFriend", Record{{"userId", 40952}})["result"].Flag()) << "not a friend";
  ASSERT_TRUE(player.Tap(kFriendsButton));
  ASSERT_TRUE(player.Tap(Concat(kEntry, "20417")));
  // Back out before the answer comes.
  ASSERT_TRUE(player.Tap("btn_int_button_exit"));
  // Gives a late answer time to arrive. Without the wait the checks could pass before the answer
  // had a chance to pull the player into the friend's room.
  player.Wait(1);
  EXPECT_NE(CurrentRoom(), "int_player_room");
  EXPECT_FALSE(hooks().PR_IsVisitFriend());
}

TEST_F(PlayerRoomTest, AChestInTheRoomOpensAtATapAndGivesWhatItHolds) {
  StartPlayer("chest_wooden");
  const std::vector<Value>& shown = Watch("int_plr:show_chest");
  const std::vector<Value>& clicked = Watch("int_plr:click_chest");
  const std::vector<Value>& jumps = Watch("logic:reward_jump");
  OpenRoom();
  // The assertion also guards front(), which must not be called on an empty list.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()["name"], kChest);
  // Taken before the chest opens, so the 120 coins are checked as a difference, whatever the
  // player starts with.
  const int coins = CountOf("coin");

  ASSERT_TRUE(player.Tap(kChest));
  EXPECT_EQ(clicked.size(), 1u);
  // What it held drops beside it, to be picked up.
  ASSERT_TRUE(player.WaitUntil([&] { return jumps.size() == 2; }));
  // Each event carries the name of a dropped sprite. Its straight distance from the chest must be
  // under 320: a gap of 240 by 200 is about 312 and passes, 240 by 220 is about 326 and fails.
  for (const Value& sprite : jumps) {
    const Vec2 gap = Find(sprite.TextView()).ScreenPosition() - Find("obj_pr1_chest_look").ScreenPosition();
    EXPECT_LT(std::hypot(gap.x, gap.y), 320) << sprite.TextView();
    EXPECT_TRUE(player.Tap(sprite.TextView()));
  }
  // The coins may arrive some time after the tap, so the count is polled for up to 10 seconds. It
  // must hit the sum exactly.
  EXPECT_TRUE(player.WaitUntil([&] { return CountOf("coin") == coins + 120; }, 10)) << "the wooden chest's coins";
  EXPECT_FALSE(IsShown(kChest));
  // An empty chest field is how the room's record says that no chest waits there.
  EXPECT_EQ(Query(DbQuery::Find("player/rooms_own:name").Like("pr1"))["chest"], "");
  EXPECT_FALSE(Send("Request_Room_OpenChest")["result"].Flag()) << "a chest gives once";

  // Starting the game again shows that the emptied chest was saved and not merely hidden for this
  // run.
  Quit();
  StartGame();
  OpenRoom();
  EXPECT_FALSE(IsShown(kChest));
}

TEST_F(PlayerRoomTest, TheChestStaysShutInTheCustomisationAndInAFriendsRoom) {
  StartPlayer("chest_wooden");
  OpenRoom();
  ASSERT_TRUE(player.Tap("btn_int_prm_bot_mid_customization"));
  EXPECT_FALSE(player.CanTap(kChest));
  ASSERT_TRUE(player.Tap("btn_int_prm_bot_mid_done"));
  // The chest answers again once the customisation is done, which proves that the mode held it
  // shut and that it was not simply missing.
  EXPECT_TRUE(player.CanTap(kChest));
  ASSERT_TRUE(player.Tap(kFriendsButton));
  ASSERT_TRUE(player.Tap(Concat(kEntry, "-2")));
  player.Wait(0.1);
  EXPECT_FALSE(IsShown(kChest));
  // Objects of a room carry the room's name, so the chest is looked for under both pr1 and pr3.
  EXPECT_FALSE(IsShown("obj_pr3_chest"));
}

// A tap beside the open list of rooms puts the list away and does nothing else, as on the rooms button or the key.
TEST_F(PlayerRoomTest, WithTheRoomsListOpenThePaletteOnlyPutsTheListAway) {
  StartPlayer();
  OpenRoom();
  ASSERT_TRUE(player.Tap("btn_int_prm_bot_lft_rooms"));
  ASSERT_TRUE(hooks().PanelRoomsOpened());
  // The same button is tapped twice in this test: the first tap is spent on closing the list, and
  // only the second opens the customisation.
  ASSERT_TRUE(player.Tap("btn_int_prm_bot_mid_customization"));
  player.Wait(0.5);
  EXPECT_FALSE(hooks().PanelRoomsOpened());
  EXPECT_FALSE(hooks().IsCustomPROpened());
  ASSERT_TRUE(player.Tap("btn_int_prm_bot_mid_customization"));
  EXPECT_TRUE(hooks().IsCustomPROpened());
}

// The open list of rooms shows one cross, which puts the list away and leaves the player in the room, on every
// screen: two side by side closed the same list.
class RoomsListCrossTest : public PlayerRoomTest, public testing::WithParamInterface<std::pair<const char*, Size>> {};

TEST_P(RoomsListCrossTest, TheOpenListShowsOneCrossWhichPutsItAway) {
  // The device is chosen before the game starts, so that the screen is laid out for its size from
  // the beginning.
  UseDevice(GetParam().first, GetParam().second);
  StartPlayer();
  OpenRoom();
  ASSERT_TRUE(player.Tap("btn_int_prm_bot_lft_rooms"));
  player.Wait(1);
  ASSERT_TRUE(hooks().PanelRoomsOpened());
  std::vector<std::string> shown;
  // Collecting names instead of counting lets a failure say which crosses stood there, and lets
  // the tap below use whichever one this screen shows.
  for (const char* cross : {"btn_int_prm_panelrooms_top_exit", "btn_int_button_exit"}) {
    if (IsShown(cross)) shown.emplace_back(cross);
  }
  ASSERT_EQ(shown.size(), 1u) << Join(shown, " and ");
  ASSERT_TRUE(player.Tap(shown.front()));
  player.Wait(0.5);
  EXPECT_FALSE(hooks().PanelRoomsOpened());
  EXPECT_EQ(CurrentRoom(), "int_player_room");
}

// The last argument names each case by platform and width, such as pc1280 or android2340.
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Screens, RoomsListCrossTest,
                         testing::Values(std::pair{"pc", Size{1280, 960}}, std::pair{"iphonex", Size{2436, 1125}},
                                         std::pair{"android", Size{2340, 1080}}),
                         [](const auto& info) { return Concat(info.param.first, info.param.second.w); });

// In the customisation, the button that changes a slot's curio stands above the curio, or where an empty slot's curio
// would stand on its table rather than in the air above it.
class SlotButtonTest : public PlayerRoomTest, public testing::WithParamInterface<const char*> {};

TEST_P(SlotButtonTest, TheChangeButtonKeepsToTheCurioOrToItsEmptyPlace) {
  const std::string_view item = GetParam();
  StartPlayer("", item);
  OpenRoom();
  ASSERT_TRUE(player.Tap("btn_int_prm_bot_mid_customization"));
  ASSERT_TRUE(player.CanTap("btn_pr1_slot_table_changeitem"));
  const Rect button = Find("btn_pr1_slot_table_changeitem").ScreenBounds().value();
  const Rect place = Find("spr_pr1_slot_table_item").ScreenBounds().value();
  // y grows downwards. With a place at y 300 and 100 high, the button over an empty slot must lie
  // within 300 to 400, while over a curio it must end at 350 or higher up.
  if (item.empty()) {
    EXPECT_GE(button.y, place.y);
    EXPECT_LE(button.Bottom(), place.Bottom());
  } else {
    EXPECT_LE(button.Bottom(), place.y + place.h / 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, SlotButtonTest, testing::Values("", "pr+_table_books"));

}  // namespace
}  // namespace curio::test
