/*
 * Checks the panels and banners that come and go over the play screen: morphs, the tournament's
 * countdown and corner, the bottom banner and buildings. The tests call the display's own methods
 * or send bus events, then wait for slides and holds to pass before looking. Several start one
 * action while another is still running, since a panel must end in the right state whichever of
 * the two comes last.
 */
#include "game/hud/hud_fixture.h"
#include "game/hud/tourney/tourney_countdown.h"
#include "game/logic/logic.h"
#include "game/logic/rewards/rewards.h"
#include "game/runtime/event_bus.h"

namespace curio::test {
namespace {

constexpr const char* kReset = "Request_Logic_TryResetMorphItem";
constexpr const char* kCountdown = "obj_int_panel_timer_tourney_mid";

class BannersTest : public WithHud<GameTest> {
 protected:
  void StoreMorphs(int count) { Store("player/morph:name", "morph_flower", Record{{"count", count}}); }
  // The tournament runs before the countdown is asked for, because the panel stays away when it
  // has nothing to tell. The minutes are the time left to the end.
  void StartInTournament(int minutes) {
    StartAtLevel(20, {"tournaments"});
    player.Wait(5);
    RunTournament(minutes);
    hud().PanelTimerTourneyShow();
    player.Wait(kAfterSlide);
  }
};

TEST_F(BannersTest, AFullMorphCountDropsTheRewardAndKeepsTheRest) {
  StartFreePlay();
  const int diamonds = CountOf("diamond");
  // Refused, as there are no morphs yet, but still a request sent: it is the first of the two
  // counted below.
  EXPECT_FALSE(Send(kReset, Record{{"name", "morph_flower"}})["result"].Flag());
  StoreMorphs(12);
  hud().PanelMorphsShow();
  hud().PanelMorphsUpdateCount(12);
  player.Wait(2);
  EXPECT_EQ(Sent(kReset).size(), 2u);
  // A reward takes ten morphs, so 12 leave 2.
  EXPECT_EQ(TextOf("txt_int_panel_morphs_counter_count"), "2");
  EXPECT_TRUE(LogicOf(context()).rewards().IsRewardDropped());
  // The reward lies in the scene until it is picked up, so the diamonds are counted only after
  // this. Their two are the reward and have nothing to do with the two morphs left.
  LogicOf(context()).rewards().AutoLoot();
  EXPECT_EQ(CountOf("diamond"), diamonds + 2);

  hud().PanelMorphsShow();
  player.Wait(2.8);
  EXPECT_FALSE(hud().PanelMorphsIsHide()) << "a show while shown starts the hold again";
  EXPECT_TRUE(player.CanTap("obj_intersection_ho_carriage_gate"));
  player.Wait(0.7);
  EXPECT_FALSE(IsShown("obj_int_panel_morphs"));
}

TEST_F(BannersTest, AGrantMadeWhileHidingIsNotAskedForAgain) {
  StartFreePlay();
  StoreMorphs(10);
  hud().PanelMorphsShow();
  hud().PanelMorphsUpdateCount(10);
  // Hides at once, while the grant of the line before is still under way; the second show must
  // then find the count at 0 and send nothing more.
  hud().PanelMorphsHide();
  player.Wait(1);
  hud().PanelMorphsShow();
  player.Wait(1);
  EXPECT_EQ(Sent(kReset).size(), 1u);
  EXPECT_EQ(TextOf("txt_int_panel_morphs_counter_count"), "0");
}

TEST(TourneyTimeTest, ShowsTheTwoLargestUnits) {
  // 3909 s are 1 h 5 min 9 s, and the seconds are dropped once there are hours. One second under
  // the hour gives minutes and seconds, and a time already past is held at zero.
  EXPECT_EQ(hud::TimestampToString(3909), "01:05");
  EXPECT_EQ(hud::TimestampToString(3599), "59:59");
  EXPECT_EQ(hud::TimestampToString(-5), "00:00");
}

TEST_F(BannersTest, TheTournamentCountdownGivesWayAndLeadsToTheHall) {
  StartInTournament(90);
  EXPECT_TRUE(player.CanTap(kCountdown));
  hud().PanelMorphsShow();
  bus().CallInstantEventHandler("int_panel_top:mid_panel_hide");
  player.Wait(1);
  EXPECT_FALSE(IsShown(kCountdown));
  // Nothing here asks for the countdown again, so the tap waits for it to come back by itself.
  player.TapWhenReady(kCountdown);
  EXPECT_TRUE(WaitForRoom("int_tourney_top"));
}

TEST_F(BannersTest, TheTournamentCountdownLeavesWhenItHasNothingToTell) {
  StartInTournament(1);
  SkipTime(55);
  player.Wait(1);
  // Only the start of the text is compared, since the slides and waits before it leave some single
  // number of seconds and not a fixed one.
  EXPECT_TRUE(Contains(TextOf("txt_int_panel_timer_tourney_mid_timer"), "00:0"));
  player.Wait(6);
  EXPECT_FALSE(IsShown(kCountdown));

  RunTournament(90);
  // With 90 minutes to go only the empty list of scenes can keep the countdown away.
  Store("player/tournament_data:type", "hos_items", Record{{"value", Record{}}});
  hud().PanelTimerTourneyShow();
  player.Wait(kAfterSlide);
  EXPECT_FALSE(IsShown(kCountdown)) << "the player has not taken part";
}

TEST_F(BannersTest, TheTournamentPanelEndsShownWhateverHideItOvertakes) {
  StartFreePlay();
  hud().PanelTopHide();
  // Runs the nine pairs of effects. The 0.1 s lets a fade or slide begin but not end, so the show
  // has to overtake it.
  for (const PanelEffect hide : {PanelEffect::kNone, PanelEffect::kFade, PanelEffect::kSlide}) {
    for (const PanelEffect show : {PanelEffect::kNone, PanelEffect::kFade, PanelEffect::kSlide}) {
      hud().PanelTourneyTopHide(hide);
      player.Wait(0.1);
      hud().PanelTourneyTopShow(show);
      player.Wait(kAfterSlide);
      EXPECT_TRUE(player.CanTap("btn_int_panel_topleft_tourney_lft_player"));
    }
  }
  // Each event carries one of the two values, and the second must leave the chips of the first as
  // they were.
  bus().CallInstantEventHandler("tourney:update_score", Record{{"chips", 7}});
  bus().CallInstantEventHandler("tourney:update_score", Record{{"score", 12500}});
  EXPECT_EQ(TextOf("txt_int_panel_topleft_tourney_lft_chips"), "7");
  EXPECT_EQ(TextOf("txt_int_panel_topleft_tourney_lft_score"), "12,500");
  player.Tap("btn_int_panel_topleft_tourney_lft_player");
  EXPECT_TRUE(WaitForRoom("int_player"));
}

TEST_F(BannersTest, TheBottomBannerStaysFourSecondsOrUntilAPress) {
  UseDevice("iphonex", Size{2436, 1125});
  StartFreePlay();
  hud().ShowBBT("First");
  player.Wait(3);
  hud().ShowBBT("Bring #item_compass#");
  // The second text came 3 s after the first, so 6.8 s have gone by since that one: the banner is
  // still up only because a new text starts the four seconds afresh.
  player.Wait(3.8);
  EXPECT_TRUE(IsShown("txt_int_bbt_description"));
  EXPECT_EQ(TextOf("txt_int_bbt_description"), "Bring Old compass");
  player.Wait(0.5);
  EXPECT_FALSE(IsShown("txt_int_bbt_description"));

  hud().ShowBBT("Again");
  player.TapAt({5, 5});
  player.Wait(0.3);
  EXPECT_FALSE(IsShown("txt_int_bbt_description"));
  EXPECT_TRUE(player.CanTap("btn_int_button_map"));
}

TEST_F(BannersTest, ABuildingOpensOncePerRequestAndClosesItself) {
  StartFreePlay();
  const auto& shown = Watch("interface:build_show");
  hud().BuildShow("castle_in_the_air");
  hud().BuildHide();
  hud().BuildShow("wyverntower");
  hud().BuildShow("wyverntower");
  TapAndWait("btn_bld_wyverntower_ship_top_exit");
  ASSERT_TRUE(WaitForWindow("int_build"));
  // The tower was asked for twice and is reported twice: the second request waits, and opens after
  // the first is closed. The castle leaves no event.
  EXPECT_EQ(shown, (std::vector<Value>{"bld_wyverntower", "bld_wyverntower"}));

  std::string parent_at_the_end;
  // The callback runs while the building still hangs in the window, and the window is emptied only
  // afterwards, so code that needs the building can use it there.
  hud().BuildHide("", [&] { parent_at_the_end = Find("bld_wyverntower").Parent().name(); });
  player.Wait(kAfterSlide);
  EXPECT_EQ(parent_at_the_end, "int_build");
  EXPECT_TRUE(Find("int_build").Children().empty());
}

}  // namespace

}  // namespace curio::test
