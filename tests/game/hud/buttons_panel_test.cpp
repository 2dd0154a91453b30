/*
 * Checks the drawer of buttons at the edge of the play screen: where its cells lie, when it opens
 * and closes, which buttons glow or refuse, and how the player's room is unlocked. The tests set
 * the level, features and quests before the start, open the drawer and then read positions or tap.
 * A drawer whose members change closes itself, so they open it again before looking. Glows follow
 * reports on the event bus and rows in the database, which must be written before the event that
 * makes a button look at them.
 */
#include <gmock/gmock.h>

#include "core/quests/quests.h"
#include "engine/documents/db_query.h"
#include "game/hud/drawer/buttons_panel.h"
#include "game/hud/hud_fixture.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio::test {
namespace {

constexpr std::string_view kInformation = "txt_int_dialog_common_information_mid_description";
constexpr std::string_view kMissing = "txt_int_dialog_common_impossible_mid_description";
constexpr std::string_view kFind = "btn_int_dialog_common_impossible_bot_close";

class ButtonsPanelTest : public WithHud<GameTest> {
 protected:
  // The cells are then the same whichever features the game has.
  ButtonsPanelTest() {
    // A new feature that brings a button of its own has to be added to this list, or the positions
    // expected below will shift.
    for (const char* name : {"int_button_minievent", "int_button_monthly_tasks", "int_button_amulets"}) {
      setup.catalog.Remove(name);
    }
  }

  bool HandleGlows() const { return Find("pfx_btn_int_panel_buttons_mark").playing(); }
  bool Glows(const std::string& button) const { return Find("pfx_int_button_" + button + "_mark").visible(); }
  // The level is stored before the event tells of it, and the windows that a new level may open
  // are closed so that they do not cover the drawer.
  void LevelUpTo(int level) {
    SetLevel(level);
    Send("Event_Logic_PlayerLevelUp", Record{{"level", level}});
    CloseAllWindows();
  }
  std::string RefusalOf(const std::string& button) {
    TapAndWait("btn_int_button_" + button);
    // Gives an empty text when no box came up, so that a button that did not refuse fails the
    // comparison instead of the search for the box's text.
    const std::string text = TopWindow().empty() ? "" : Find(kInformation).text();
    CloseAllWindows();
    return text;
  }
};

TEST_F(ButtonsPanelTest, OpensIntoRowsAndBlocksInputMeanwhile) {
  StartAtLevel(0, {"puzzle"});
  const auto& opened = Watch("interface:panel_buttons_opened");
  const auto& closed = Watch("interface:panel_buttons_closed");
  player.Tap("btn_int_panel_buttons");
  EXPECT_FALSE(player.CanTap("btn_int_button_map"));
  // Asked for while the drawer is still sliding open, and not kept for later.
  hud().PanelButtonsClose();
  player.Wait(kAfterSlide);
  EXPECT_TRUE(hud().IsPanelButtonsOpened()) << "a close during the slide is lost";
  // The drawer takes 28 and a further 90 for each column: two columns make 208, measured from the
  // right edge of a screen 1024 wide. Rows here lie 92 apart, so the third is at 48 - 2 * 92 =
  // -136.
  EXPECT_EQ(Find("int_panel_buttons").position(), (Vec2{1024 - 208, 590}));
  EXPECT_EQ(Find("int_button_social").position(), (Vec2{98, 48}));
  EXPECT_EQ(Find("int_button_playerroom").position(), (Vec2{98, -136}));
  EXPECT_EQ(Find("int_button_puzzle").position(), (Vec2{188, 48}));

  TapAndWait("btn_int_panel_buttons");
  // Closing folds the upper rows down onto the first, which stays in reach.
  EXPECT_EQ(Find("int_button_playerroom").y(), 48);
  EXPECT_TRUE(player.CanTap("btn_int_button_map"));
  EXPECT_EQ(opened.size(), 1u);
  // The close that was lost during the slide sent no event either.
  EXPECT_EQ(closed.size(), 1u);
}

TEST_F(ButtonsPanelTest, InsertingPushesUpAndAnEmptiedColumnGoes) {
  StartAtLevel(0, {"puzzle"});
  OpenDrawer();
  hud().PanelButtonsAddButton("int_button_social", 2);
  EXPECT_TRUE(hud().IsPanelButtonsOpened()) << "a member stays where it is";
  // The puzzle was alone in the second column, so that column goes with it and the drawer narrows
  // to 28 + 90 = 118.
  hud().PanelButtonsDelButton("int_button_puzzle");
  EXPECT_FALSE(hud().IsPanelButtonsOpened());
  // Column 1, row 2: the button takes the place at -44, and the tournament's, which stood there,
  // moves up a row to -136.
  hud().PanelButtonsAddButton("int_button_puzzle", 1, 2);
  OpenDrawer();
  EXPECT_EQ(Find("int_panel_buttons").x(), 1024 - 118);
  EXPECT_EQ(Find("int_button_puzzle").y(), -44);
  EXPECT_EQ(Find("int_button_tourney").y(), -136);
}

TEST(DrawerGridShape, IsNearlySquareWithRowsFilledFirst) {
  // The shape is rows, then columns. The columns are the square root rounded up and the rows are
  // what the members then need: 5 members give 3 columns and 2 rows, 10 give 4 and 3. No members
  // give no cells.
  const struct {
    int members;
    hud::GridShape shape;
  } cases[] = {{0, {0, 0}}, {1, {1, 1}}, {2, {1, 2}}, {3, {2, 2}},  {4, {2, 2}},  {5, {2, 3}},
               {6, {2, 3}}, {7, {3, 3}}, {9, {3, 3}}, {10, {3, 4}}, {12, {3, 4}}, {13, {4, 4}}};
  for (const auto& c : cases) EXPECT_EQ(hud::GridShape::Of(c.members), c.shape) << c.members << " members";
}

TEST_F(ButtonsPanelTest, GridLayoutFillsRowsFromTheBottomLeft) {
  StartAtLevel(0, {"puzzle"});
  hud::ButtonsPanel& panel = *context().modules().Find<hud::ButtonsPanel>("int_panel_buttons");
  // Turns the drawer from columns with set places to the grid, where the order of the buttons
  // alone decides their cells.
  panel.ButtonList_Init();
  hud().PanelButtonsAddButton("int_button_social", 3, 2);
  EXPECT_EQ(Find("int_button_social").position(), (Vec2{98, 138})) << "a member is there once";

  // Collects the positions in this fixed order of names and leaves out the buttons that are off
  // the screen, so a list shorter by one shows a removed button.
  const auto cells = [&] {
    std::vector<Vec2> found;
    for (const char* name : {"int_button_social", "int_button_tourney", "int_button_playerroom", "int_button_puzzle"}) {
      if (Find(name).IsOnScreen()) found.push_back(Find(name).position());
    }
    return found;
  };
  OpenDrawer();
  EXPECT_EQ(Find("int_panel_buttons").x(), 1024 - 208);
  // Four members make two rows of two, now 90 apart, with the first row at 138.
  EXPECT_EQ(cells(), (std::vector<Vec2>{{98, 138}, {188, 138}, {98, 48}, {188, 48}}));
  EXPECT_EQ(Find("int_button_playerroom").z(), -2) << "upper rows lie behind the first";
  const Object back = Find("grd_int_panel_buttons_back");
  EXPECT_EQ(back.scale().y, 2);
  EXPECT_EQ(back.Vertex(2).x, 28 + 90 * 2 + 90);

  // The later buttons each move up one cell: the player's room takes (188, 138) and the puzzle
  // (98, 48).
  panel.ButtonList_DelButton("int_button_tourney");
  EXPECT_FALSE(hud().IsPanelButtonsOpened());
  OpenDrawer();
  EXPECT_EQ(cells(), (std::vector<Vec2>{{98, 138}, {188, 138}, {98, 48}}));

  hud().PanelButtonsDelButton("int_button_playerroom");
  OpenDrawer();
  // Two members fit in one row, so the puzzle comes down into the cell that the player's room
  // left.
  EXPECT_EQ(cells(), (std::vector<Vec2>{{98, 138}, {188, 138}}));
  TapAndWait("btn_int_panel_buttons");
  EXPECT_EQ(Find("int_button_puzzle").y(), 138) << "a single row stays down";
}

TEST_F(ButtonsPanelTest, HandleGlowsForReportsWhileClosedAndForgetsThemOnAHide) {
  StartFreePlay();
  EXPECT_FALSE(HandleGlows());
  bus().CallInstantEventHandler("interface:btn_notify_show");
  EXPECT_TRUE(HandleGlows());
  OpenDrawer();
  player.Wait(1.5);
  // Opening the drawer puts the glow out but does not forget the report: closing it lights the
  // handle again. Only the hide further down clears it.
  EXPECT_FALSE(HandleGlows());
  TapAndWait("btn_int_panel_buttons");
  EXPECT_TRUE(HandleGlows());

  OpenDrawer();
  hud().PanelButtonsHide();
  EXPECT_TRUE(player.CanTap("btn_int_button_map")) << "the blocker of the overtaken close is off";
  hud().PanelButtonsShow();
  player.Wait(2);
  EXPECT_FALSE(HandleGlows());
}

TEST_F(ButtonsPanelTest, LockedButtonsNameTheirLevel) {
  LeaveUnfinished("unlocked_player_room");
  // The feature is off from the start, yet at a low level the button names its level. Only from
  // level 16 does it say that the feature is still to come, so the level is looked at first.
  BeforeStart([this] { engine().packets().SetFeature("tournaments", false); });
  StartAtLevel(0, {"puzzle"});
  OpenDrawer();
  EXPECT_THAT(RefusalOf("social"), testing::EndsWith("nolevel_social"));
  EXPECT_THAT(RefusalOf("tourney"), testing::EndsWith("nolevel_tournament"));
  EXPECT_THAT(RefusalOf("playerroom"), testing::EndsWith("nolevel_playerroom"));
  EXPECT_THAT(RefusalOf("puzzle"), testing::EndsWith("nolevel_puzzle"));

  LevelUpTo(16);
  // Unlocking changes the buttons where they stand and not the list of members, so the drawer
  // stays open.
  EXPECT_TRUE(hud().IsPanelButtonsOpened());
  EXPECT_FALSE(IsShown("spr_int_button_puzzle_lock"));
  EXPECT_FALSE(IsShown("spr_int_button_social_lock"));
  EXPECT_THAT(RefusalOf("tourney"), testing::EndsWith("comingsoon"));
}

TEST_F(ButtonsPanelTest, PuzzleButtonComesAndGoesWithItsFeature) {
  BeforeStart([this] { engine().packets().SetFeature("puzzle", false); });
  StartAtLevel(16);
  OpenDrawer();
  EXPECT_FALSE(Find("int_button_puzzle").IsOnScreen());
  for (const bool on : {true, false}) {
    engine().packets().SetFeature("puzzle", on);
    // A button that comes or goes closes the drawer, and that is the sign that the change of the
    // feature has arrived. Opening it earlier would look at the old members.
    ASSERT_TRUE(player.WaitUntil([&] { return !hud().IsPanelButtonsOpened(); }, 120, 0.25));
    OpenDrawer();
    EXPECT_EQ(player.CanTap("btn_int_button_puzzle"), on);
    EXPECT_EQ(hud().GetButtonPuzzleState(), on ? ButtonState::kShow : ButtonState::kHide);
  }
}

TEST_F(ButtonsPanelTest, SocialButtonGlowsUntilItsQuestAndForNewFollowers) {
  LeaveUnfinished("tap_btn_social");
  StartAtLevel(11);
  EXPECT_TRUE(Glows("social"));
  EXPECT_TRUE(HandleGlows());
  Send("Command_Logic_TryCompleteQuest", Record{{"name", "tap_btn_social"}});
  OpenDrawer();
  EXPECT_FALSE(Glows("social"));

  // Begun after the quest's glow is over, so the list holds the followers' report and nothing from
  // before.
  const auto& reports = Watch("interface:btn_notify_show");
  Send("Event_Social_Changes", Record{{"newFollowers", true}});
  EXPECT_THAT(reports, testing::ElementsAre(Record{{"btn_name", "social"}}));
}

TEST_F(ButtonsPanelTest, TourneyButtonGlowsAtItsUnlockingAndThenWhileATournamentRuns) {
  StartAtLevel(3, {"tournaments"});
  Query(DbQuery::DeleteAll("social/current_tournament"));  // none runs until the test says so
  // Level 4 unlocks the button, and this first glow has no tournament behind it, which is why
  // opening the drawer is enough to put it out.
  LevelUpTo(4);
  EXPECT_TRUE(Glows("tourney"));
  OpenDrawer();
  EXPECT_FALSE(Glows("tourney"));
  EXPECT_FALSE(IsShown("spr_int_button_tourney_lock"));

  Query(DbQuery::Insert("social/current_tournament", Record{{"setting", "state"}, {"value", "current"}}));
  // The event carries no data: the button reads the state from the database, so the row has to be
  // there first.
  Send("Event_Tournament_InfoUpdated");
  EXPECT_TRUE(Glows("tourney"));
  // This setting silences the glow although the tournament still runs.
  Query(DbQuery::Insert("local/other", Record{{"name", "disable_tourney_notification"}, {"value", true}}));
  Send("Event_Tournament_InfoUpdated");
  EXPECT_FALSE(Glows("tourney"));
}

TEST_F(ButtonsPanelTest, PlayerRoomIsUnlockedWithKeys) {
  LeaveUnfinished("unlocked_player_room");
  LeaveOpen("qst_trina_first");
  StartAtLevel(12);
  OpenDrawer();
  player.Tap("btn_int_button_playerroom");
  TapAndWait("btn_int_dialog_common_impossible_bot_close");
  EXPECT_FALSE(hud().IsPanelButtonsOpened());
  // The box's answer leads towards the keymaster, whose first errand gives keys, and whose way the find ring shows
  // until a tap.
  ASSERT_TRUE(player.TapWhenReady("obj_logic_find"));
  player.Wait(1);

  GiveItem("room_key", 4);
  OpenDrawer();
  player.Tap("btn_int_button_playerroom");
  // The button is shut while the unlocking plays, so a second tap cannot pay again.
  EXPECT_FALSE(player.CanTap("btn_int_button_playerroom"));
  player.Wait(1.1);
  // Four keys were given and one is left: the room costs three.
  EXPECT_EQ(CountOf("room_key"), 1);
  EXPECT_EQ(Query(DbQuery::Find("player/rooms_own").Select("slots")), List{"table"});
  EXPECT_TRUE(IsShown("spr_int_button_playerroom_open"));
  EXPECT_TRUE(Glows("playerroom"));

  // The same button now leads into the room, and the tap also ends the glow.
  player.Tap("btn_int_button_playerroom");
  EXPECT_FALSE(Glows("playerroom"));
  EXPECT_TRUE(WaitForRoom("int_player_room"));
}

// While the keymaster's first errand, which gives keys, waits for the room button's lesson, nothing gives keys: the box
// says what is missing and that it is yet to come, and offers no Find, which would lead nowhere. A player at level 7
// was led to her and heard "No errands today!", and then the Find closed the box and did nothing.
TEST_F(ButtonsPanelTest, TheKeysAreNotSoughtWhileNothingGivesThem) {
  LeaveUnfinished("unlocked_player_room");
  LeaveUnfinished("tap_btn_playerroom");
  LeaveOpen("qst_trina_first");
  StartAtLevel(6);
  // The whole test rests on the errand not being open yet; if the quests were to change, this
  // stops it here and not at the box's words.
  ASSERT_EQ(Core<core::Quests>().State("qst_trina_first"), QuestState::kNotAvailable);
  OpenDrawer();
  player.Tap("btn_int_button_playerroom");
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_impossible"));
  player.Wait(1);
  EXPECT_THAT(TextOf(kMissing),
              testing::AllOf(testing::HasSubstr("Room key"), testing::HasSubstr("go on with your errands")));
  EXPECT_FALSE(player.CanTap(kFind)) << "a Find that leads nowhere";
  TapAndWait("btn_int_dialog_common_impossible_top_exit");
  // Leaves time for something to follow the closing, so that the checks below show that no window,
  // walk or ring came of it.
  player.Wait(2);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_FALSE(IsShown("pfx_logic_find"));
}

// The room button's lesson asks for its quest's completion after the button's own answer, the box: the keymaster's
// errand that this opens brings the box its Find, which leads to her, and the words that go with it.
TEST_F(ButtonsPanelTest, TheFindComesWithTheErrandThatGivesKeys) {
  LeaveUnfinished("unlocked_player_room");
  // Open and not merely unfinished as in the test above, so that it can be completed while the box
  // is up.
  LeaveOpen("tap_btn_playerroom");
  LeaveOpen("qst_trina_first");
  StartAtLevel(6);
  OpenDrawer();
  player.Tap("btn_int_button_playerroom");
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_impossible"));
  player.Wait(1);
  // Shows that the box came without its Find, so the one tapped below can only have come with the
  // errand.
  ASSERT_FALSE(player.CanTap(kFind));
  // Completed straight in the core while the box stands open: the box has to change its words and
  // bring its Find without being opened again.
  Core<core::Quests>().Complete("tap_btn_playerroom");
  ASSERT_EQ(Core<core::Quests>().State("qst_trina_first"), QuestState::kAvailable);
  EXPECT_THAT(TextOf(kMissing), testing::HasSubstr("Shall we go and look for it?"));
  TapAndWait(kFind);
  EXPECT_FALSE(hud().IsPanelButtonsOpened());
  EXPECT_TRUE(player.TapWhenReady("obj_logic_find")) << "no way to the keymaster";
}

}  // namespace
}  // namespace curio::test
