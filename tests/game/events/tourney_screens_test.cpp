/*
 * Walks a simulated player through the tournament's hall, doors and scene and checks what the
 * screens, the event bus and the stored standing say along the way. A test seeds the stage's
 * points and the chips with StartTournament, then goes by taps from the drawer to the hall and on
 * to the doors. Event lists are watched before the step that should fill them, and waits stand
 * between a tap and its check, because rooms and windows take time to arrive. The end of the
 * tournament is reached by moving the clock.
 */
#include <gmock/gmock.h>

#include "content/screens/tourney_screen.h"
#include "core/events/tournaments.h"
#include "engine/time_events.h"
#include "game/events/tourney_fixture.h"
#include "game/ports/events.h"
#include "game/ports/scenes.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/scenes/play/play_fixture.h"
#include "game/ui/layout_helpers.h"

namespace curio::test {
namespace {

// The helpers return a bool instead of asserting, since GoogleTest's fatal assertions work only in
// functions that return void. The tests wrap them in ASSERT_TRUE, so a walk that fails stops the
// test at once.
class TourneyScreensTest : public InScene<WithTournament<GameTest>> {
 protected:
  // From the drawer of the heads-up display, as a player goes.
  [[nodiscard]] bool EnterHall() {
    OpenDrawer();
    player.TapWhenReady("btn_int_button_tourney");
    return WaitForRoom("int_tourney_top");
  }
  [[nodiscard]] bool EnterDoors() {
    // Without this return the join button would be sought in a room that does not have it, and the
    // failure would be told of the wrong step.
    if (!EnterHall()) return false;
    player.TapWhenReady("btn_int_tourney_top_details_join");
    return WaitForRoom("int_tourney");
  }
};

TEST_F(TourneyScreensTest, TheHallShowsTheStandingAndJoinsTheTournament) {
  // The first number is the stage's points, the second the chips. The hall shows the whole score,
  // which stands 1,000 above the stage here, so 120 reads as 1,120.
  StartTournament(120, 3);
  ASSERT_TRUE(EnterHall());
  EXPECT_EQ(TextOf("txt_int_tourney_top_details_state"), "The tournament is on");
  EXPECT_EQ(TextOf("txt_int_tourney_top_details_time"), "Ends in 6 d 23 h 59 min");
  EXPECT_EQ(TextOf("txt_int_tourney_top_details_score"), "1,120");
  EXPECT_EQ(TextOf("txt_int_tourney_top_details_chips"), "3");
  EXPECT_TRUE(player.WaitUntil([&] { return IsShown("int_panel_topleft_tourney"); }));

  player.TapWhenReady("btn_int_tourney_top_details_join");
  EXPECT_TRUE(WaitForRoom("int_tourney"));
}

TEST_F(TourneyScreensTest, DoorOneOpensWithItsEventAndLeadsIntoTheSceneWithChips) {
  StartTournament(0, 0);
  // The list goes on filling after this call, so it is held by reference, and it is begun before
  // the doors open so that the first event is not missed.
  const auto& doors = Watch("interface:turney_door_animated");
  ASSERT_TRUE(EnterDoors());
  player.Wait(content::TourneyScreen::kDoorTime);
  // Fatal, because the next line reads the first element. One scene means one door, which is also
  // why the second door must be hidden.
  ASSERT_EQ(doors.size(), 1u) << "the pack has one tournament scene";
  EXPECT_EQ(doors[0], (Record{{"num_door", 1}}));
  EXPECT_FALSE(Find("btn_int_tourney_mid_door_2").visible());
  EXPECT_EQ(TextOf("txt_int_tourney_mid_door_1"), "The Moonlit Road");

  player.TapWhenReady("btn_int_tourney_mid_door_1");
  ASSERT_TRUE(WaitForRoom("tho_moonlitroad"));
  player.Wait(1);
  auto* play = context().modules().Find<HoPlayPort>("int_ho");
  ASSERT_NE(play, nullptr);
  // The player started with no chips, so these three are the scene's own and not the player's
  // count.
  EXPECT_EQ(play->GetAvailableChips().size(), 3u) << "the scene's chips are out";
}

// The scene's score panel slides in where the player's corner of the tournament stood, which is gone from the start.
TEST_F(TourneyScreensTest, TheScenesScorePanelSlidesInOverNothingOfTheDoors) {
  StartTournament(0, 0);
  ASSERT_TRUE(EnterDoors());
  player.Wait(content::TourneyScreen::kDoorTime);
  // The panel has to be there first, or the loop below would pass without having shown that
  // anything went away.
  ASSERT_TRUE(IsShown("int_panel_topleft_tourney"));
  player.TapWhenReady("btn_int_tourney_mid_door_1");
  ASSERT_TRUE(WaitForRoom("tho_moonlitroad"));
  // Ten steps of 0.03 s cover the first 0.3 s in the scene. Looking at each step catches a panel
  // that flashes up briefly, which a single look at the end would miss.
  for (int frame = 0; frame < 10; ++frame) {
    player.Wait(0.03);
    EXPECT_FALSE(IsShown("int_panel_topleft_tourney")) << "frame " << frame;
  }
  EXPECT_TRUE(IsShown("int_ho_panelscore"));
}

TEST_F(TourneyScreensTest, TheScreenOpensTheWheelAndTheNoticeAndLeavingShowsThePlayersCornerAgain) {
  StartTournament(150, 2);
  ASSERT_TRUE(EnterDoors());
  player.TapWhenReady("btn_int_tourney_top_info");
  ASSERT_TRUE(WaitForWindow("int_dialog_tourney_info"));
  player.Tap("btn_int_dialog_tourney_info_bot_buttons_1");
  // Gives the notice time to close before the wheel's button is pressed beneath it.
  player.Wait(0.4);

  player.TapWhenReady("btn_int_tourney_mid_wheel");
  ASSERT_TRUE(WaitForWindow(kWheel));
  player.Wait(kWheelArrives);
  EXPECT_FALSE(Find("obj_int_panel_top_lft").visible());
  player.Tap("btn_int_dialog_tourneywheel_interface_mid_leave");
  ASSERT_TRUE(WaitForRoom("int_tourney_top")) << "leaving the wheel completes the stage in the hall";
  // The stage began with 150 points, so a zero here shows that leaving the wheel completed the
  // stage and did not merely close the window.
  EXPECT_EQ(Standing("stageScore"), 0);

  player.TapWhenReady("btn_int_button_exit");
  ASSERT_TRUE(WaitForRoom("rm_intersection"));
  EXPECT_TRUE(Find("obj_int_panel_top_lft").visible());
  // Checked apart from being visible: a corner that came back without its input would look right
  // and answer no tap.
  EXPECT_TRUE(Find("obj_int_panel_top_lft").input());
}

// While the wheel stands over the doors, the player's corner counts the stage at stake, as the wheel says; the doors'
// screen ticking on beneath it does not put the tournament's score back.
TEST_F(TourneyScreensTest, WhileTheWheelIsOpenThePlayersCornerCountsTheStage) {
  StartTournament(300, 4);
  ASSERT_TRUE(EnterDoors());
  EXPECT_EQ(TextOf("txt_int_panel_topleft_tourney_lft_score"), "1,300");
  player.TapWhenReady("btn_int_tourney_mid_wheel");
  ASSERT_TRUE(WaitForWindow(kWheel));
  // The two seconds beyond the wheel's arrival let the doors' screen tick beneath it, which is
  // when a wrong score would be written back.
  player.Wait(kWheelArrives + 2);
  EXPECT_EQ(TextOf("txt_int_dialog_tourneywheel_interface_mid_score"), "300");
  EXPECT_EQ(TextOf("txt_int_panel_topleft_tourney_lft_score"), "300");
  player.Tap("btn_int_dialog_tourneywheel_interface_mid_leave");
  ASSERT_TRUE(WaitForRoom("int_tourney_top"));
  // The whole score already held the stage's 300 points, so completing the stage leaves it at
  // 1,300 and does not add them again.
  EXPECT_EQ(TextOf("txt_int_panel_topleft_tourney_lft_score"), "1,300");
}

// A tournament played to its end by the clock: the hall tells of the end and the place, a letter brings the place's
// prize and counts it for the achievement, and after the break the next tournament runs with a clean score.
TEST_F(TourneyScreensTest, AtItsEndTheDoorsCloseBackToTheHallThatTellsOfIt) {
  StartTournament(0, 0);
  ASSERT_TRUE(EnterDoors());
  // One second past the end, while the player still stands at the doors; no tap follows, so the
  // way back to the hall must come from the game itself.
  SkipTime(UntilTheEnd() + 1);
  ASSERT_TRUE(WaitForRoom("int_tourney_top"));
  EXPECT_EQ(TextOf("txt_int_tourney_top_details_state"), "The tournament is over");
  EXPECT_FALSE(player.CanTap("btn_int_tourney_mid_door_1"));
}

TEST_F(TourneyScreensTest, AtItsEndTheHallTellsOfItAndALetterBringsThePrizeOfThePlace) {
  StartTournament(0, 0);
  // Clears the whole score, which would otherwise start above the stage's points, so that what is
  // read after the scene was earned in it.
  SetStanding("score", 0);
  ASSERT_TRUE(EnterDoors());
  player.TapWhenReady("btn_int_tourney_mid_door_1");
  ASSERT_TRUE(WaitForRoom(kTourneyScene));
  player.Wait(1);
  FindAll();
  ASSERT_TRUE(player.TapWhenReady("btn_int_dialog_ho_tourney_bot_close", 10));
  ASSERT_TRUE(WaitForRoom("int_tourney"));
  const int score = Standing("score");
  ASSERT_GT(score, 0);
  player.TapWhenReady("btn_int_button_exit");
  ASSERT_TRUE(WaitForRoom("rm_intersection"));
  ASSERT_TRUE(EnterHall());
  // Kept from before the end, because the event must name this tournament and the next one must
  // carry the number after it.
  const int id = Tournament("tournamentId").Int();
  const auto& changes = Watch("tourney:change_tournament");

  // Stops five seconds short to show that nothing changes early; the wait of five seconds then
  // crosses the end, and exactly one change must be recorded.
  SkipTime(UntilTheEnd() - 5);
  EXPECT_EQ(Tournament("state"), "current");
  EXPECT_TRUE(changes.empty());
  player.Wait(5);
  EXPECT_EQ(Tournament("state"), "ended");
  EXPECT_EQ(changes, (std::vector<Value>{Record{{"id", id}, {"state", "ended"}}}));
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_top_header"), "The tournament is over");
  player.Tap("btn_int_dialog_common_information_bot_close");
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "") << "the notice has closed";
  // The place is worked out from the score just earned, so the hall's text follows it. The 200
  // coins below do not: they hold only while that score lands in places 11 to 25, so a change to
  // the scoring or to the rivals may call for another number there.
  const int place = Core<core::Tournaments>().PlaceOf(score);
  EXPECT_EQ(TextOf("txt_int_tourney_top_details_state"), "The tournament is over");
  EXPECT_EQ(TextOf("txt_int_tourney_top_details_place"), Concat("Your place: ", place));
  EXPECT_EQ(TextOf("txt_int_tourney_top_details_score"), FormattingNumber(score));
  // The break lasts an hour, which is the same 3600 s that the end of this test skips.
  EXPECT_EQ(TextOf("txt_int_tourney_top_details_time"), "The next begins in 1 h 00 min");
  EXPECT_FALSE(player.CanTap("btn_int_tourney_top_details_join"));

  player.TapWhenReady("btn_int_button_exit");
  ASSERT_TRUE(WaitForRoom("rm_intersection"));
  CloseAllWindows();  // a week has gone by, and the daily bonus is due
  // Counted after the other windows are closed and before the letter is opened, so the difference
  // below is the letter's prize alone.
  const int coins = CountOf("coin");
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_mail", 8));
  ASSERT_TRUE(WaitForWindow("int_dialog_mail"));
  const std::string letter = "obj_int_dialog_mail_mid_post_sender_server1";
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(letter); }));
  EXPECT_EQ(TextOf("tad_int_dialog_mail_mid_post_sender_server1_subject"), "Your tournament prize");
  player.Tap(letter);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("btn_int_dialog_mail_mid_description_attach_get"); }));
  EXPECT_THAT(TextOf("txt_int_dialog_mail_mid_description_text"),
              testing::StartsWith("The judges have counted every point"));
  player.Tap("btn_int_dialog_mail_mid_description_attach_get");
  // The letter's going is the sign that the prize has been taken, so the coins are counted only
  // after it.
  ASSERT_TRUE(player.WaitUntil([&] { return !Find(letter).Exists(); }));
  EXPECT_EQ(CountOf("coin"), coins + 200) << "the prize of places 11 to 25";
  // Looks for one command among those sent, since other achievements may have been counted during
  // the same play.
  EXPECT_THAT(Sent("Command_Logic_IncreaseAchievement"),
              testing::Contains(Record{{"type", "AT_TournamentTop"}, {"target", 100}, {"value", 1}}));
  EXPECT_EQ(Query(DbQuery::Find("player/achievements:name").Like("contender").Select("value")), 1)
      << "the pack's achievement of places counts it";
  ASSERT_TRUE(player.TapWhenReady("btn_int_dialog_mail_top_exit"));
  player.Wait(0.5);

  SkipTime(3600);
  EXPECT_EQ(Tournament("state"), "current");
  // The number tells a new tournament from the old one set running again, which the state alone
  // would not.
  EXPECT_EQ(Tournament("tournamentId"), id + 1);
  EXPECT_EQ(Standing("score"), 0);
}

// At Christmas the ornaments hang from the screen's top corners; the doors' hint keeps between them, on a screen of
// four by three as on a wide phone.
class TourneyLookTest : public TourneyScreensTest, public testing::WithParamInterface<std::pair<const char*, Size>> {
 protected:
  // Set in the constructor, so that the device and the season are in place before a test's body
  // starts the tournament and builds its screens.
  TourneyLookTest() {
    UseDevice(GetParam().first, GetParam().second);
    UseSeason("christmas");
  }
};
// The device's name becomes the test's name, and GoogleTest wants those unique: a second size for
// "android" would need another name.
INSTANTIATE_TEST_SUITE_P(Devices, TourneyLookTest,
                         testing::Values(std::pair{"pc", Size{1024, 768}}, std::pair{"android", Size{2340, 1080}}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_P(TourneyLookTest, TheHintKeepsClearOfTheOrnamentsAndTheDoors) {
  StartTournament(0, 0);
  ASSERT_TRUE(EnterDoors());
  player.Wait(1);
  const Object hint = Find("txt_int_tourney_mid_hint");
  for (const char* other : {"anm_int_tourney_corner_top_lft_events", "anm_int_tourney_corner_top_rgt_events",
                            "spr_int_tourney_mid_title_plaque", "btn_int_tourney_mid_door_1"}) {
    EXPECT_FALSE(hint.Intersects(other)) << other;
  }
  // Shows that the ornaments are really out; without them the loop above could find nothing to
  // intersect and pass for the wrong reason.
  EXPECT_TRUE(Find("anm_int_tourney_corner_top_rgt_events").visible());
}

TEST_F(TourneyScreensTest, WhileTheStageRestsTheHallOffersToPlayAtOnceForDiamonds) {
  StartTournament(0, 0);
  // Both rests are scheduled before the hall opens, so that it opens already resting: one for the
  // scene and one for the stage, each 300 s long. Only the stage's names an event for its end.
  engine().time_events().Schedule("tournament_roomtho_moonlitroad_cooldown", TimeBase::kGlobal, 300, {});
  engine().time_events().Schedule("tournament_stage_cooldown", TimeBase::kGlobal, 300, "Event_Tournament_CooldownEnd");
  const auto& lessons = Watch("interface:play_diamonds_tourney");
  const int diamonds = CountOf("diamond");
  ASSERT_TRUE(EnterHall());
  EXPECT_EQ(lessons.size(), 1u);
  EXPECT_EQ(TextOf("txt_int_tourney_top_details_join"), "Play now");
  EXPECT_EQ(TextOf("txt_int_tourney_top_details_join_price"), "5");

  player.TapWhenReady("btn_int_tourney_top_details_join");
  ASSERT_TRUE(WaitForRoom("int_tourney"));
  // The amount taken must match the price that the button showed, and it is taken by the one tap,
  // with no box between.
  EXPECT_EQ(CountOf("diamond"), diamonds - 5);
}

}  // namespace
}  // namespace curio::test
