/*
 * Checks the win, level-up, tournament and info dialogs through the texts and objects they put on
 * the screen, plus the ranking rules behind the friends' board. Some tests play a scene to its
 * end; others hand a ready-made result straight to SceneOperations, which gives known figures. The
 * figures count up over time, so each wait decides what is read: a short one catches a count under
 * way, a long one its end. Event lists are watched before the step that raises the event. The
 * ranking tests call plain functions and start no game.
 */
#include <algorithm>

#include "engine/scene/rooms.h"
#include "engine/sound.h"
#include "game/database/database.h"
#include "game/database/scene_queries.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/scenes.h"
#include "game/scenes/play/play_fixture.h"
#include "game/scenes/results/ranking_board.h"
#include "game/scenes/results/sample_results.h"
#include "game/ui/layout_helpers.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kClose[] = "btn_int_dialog_ho_bot_close";
constexpr char kTotal[] = "txt_int_dialog_ho_mid_stats_wininfo_totalexp_value";
constexpr char kLevel[] = "txt_int_dialog_ho_mid_stats_levelho";
constexpr char kLevelUp[] = "int_dialog_levelup_ho";
constexpr char kLevelUpClose[] = "btn_int_dialog_levelup_ho_bot_close";

class ResultDialogTest : public InScene<GameTest> {
 protected:
  // Opens the dialog without playing the scene and returns as soon as the window is there, so a
  // caller still finds the count at its beginning. It returns void because ASSERT_TRUE needs that.
  void Show(const HoResult& result) {
    Int<SceneOperations>().DialogHoWinShow("ho_carriage", result);
    ASSERT_TRUE(WaitForWindow("int_dialog_ho"));
  }
  bool WaitForTheMap() {
    return player.WaitUntil([this] { return CurrentRoom() == "rm_intersection"; });
  }
};

TEST_F(ResultDialogTest, AWinIsCountedUpAndItsRewardsLieOnTheMap) {
  StartFreePlay();
  const int coins = CountOf("coin");
  const auto& drops = Watch("logic:reward_drop");
  player.TapWhenReady("obj_intersection_ho_carriage_gate");
  player.Wait(2);
  FindAll();
  ASSERT_TRUE(WaitForWindow("int_dialog_ho"));
  player.Wait(2.5);
  EXPECT_EQ(TextOf("txt_int_dialog_ho_mid_stats_wininfo_founditems_value"), "8 of 8");
  EXPECT_EQ(TextOf(kTotal), TextOf("txt_int_dialog_ho_mid_stats_boardsuccess_following_1_score"));
  EXPECT_TRUE(Find("pfx_int_dialog_ho_ratings_fx").playing()) << "a first win is a new best";
  // Read while the dialog stands, since the coins are compared only after it has closed.
  const int reward = std::stoi(TextOf("txt_int_dialog_ho_mid_reward_gold_count"));

  player.Tap(kClose);
  ASSERT_TRUE(WaitForTheMap());
  player.Wait(3);
  EXPECT_FALSE(drops.empty());
  // Closing only drops the rewards on the map; the coins reach the player's count once they are
  // picked up.
  LogicOf(context()).rewards().AutoLoot();
  EXPECT_EQ(CountOf("coin"), coins + reward);
}

TEST_F(ResultDialogTest, ATapDuringTheCountSetsTheFinalFiguresAndCloses) {
  StartIn();
  HoResult result = SameLevelResult();
  // In milliseconds: 3,725 s are 1 h, 2 min and 5 s, and the remaining 400 ms are cut off, giving
  // 01:02:05.
  result.time = 3'725'400;
  Show(result);
  EXPECT_EQ(TextOf("txt_int_dialog_ho_mid_stats_wininfo_spenttime_value"), "01:02:05");
  EXPECT_EQ(TextOf(kTotal), "0");
  // This one tap does both: the texts jump to their final values, 1,200 + 250 = 1,450 for the
  // total, and the dialog starts to close.
  player.Tap(kClose);
  EXPECT_EQ(TextOf(kTotal), "1,450");
  EXPECT_EQ(TextOf(kLevel), "6,450 / 10,000");
  // The bar slides left by the share still missing. That share is measured from zero, not from the
  // level's lower bound: 6,450 of 10,000 leaves 0.355 of its 212 units.
  EXPECT_NEAR(Find("grd_int_dialog_ho_mid_stats_levelho_bar_fill").x(), -107 - 212 * 0.355, 0.01);
  EXPECT_TRUE(WaitForTheMap());
}

TEST_F(ResultDialogTest, ALevelRiseIsAnnouncedAndTheCountGoesOnInTheNewLevel) {
  StartIn();
  Show(LevelRiseResult());
  ASSERT_TRUE(WaitForWindow(kLevelUp));
  // The count from 9,000 to 10,450 halts at the old level's upper bound while the announcement is
  // open, and goes on to 10,450 of 20,000 after it closes.
  EXPECT_EQ(TextOf(kLevel), "10,000 / 10,000");
  EXPECT_EQ(TextOf("txt_int_dialog_levelup_ho_mid_reward_gold_count"), "300");
  // The scene's new mode is already stored when the announcement appears, before the player closes
  // it.
  EXPECT_EQ(context().RunService<Database>().scenes().GetModificationHoMode("ho_carriage")->mode, "flashlight");
  player.Wait(5);
  player.Tap(kLevelUpClose);
  player.Wait(3);
  EXPECT_EQ(TopWindow(), "int_dialog_ho");
  EXPECT_EQ(TextOf(kLevel), "10,450 / 20,000");
  // Levels count from 0 and icons from 1, so the new level 3 lights icon 4 and leaves icon 5 dim.
  EXPECT_EQ(Find("spr_int_dialog_ho_mid_stats_levelho_icon_4").alpha(), 1);
  EXPECT_EQ(Find("spr_int_dialog_ho_mid_stats_levelho_icon_5").alpha(), 0.4);
}

TEST_F(ResultDialogTest, SkippingARiseToTheTopStillAnnouncesItAndThenCloses) {
  StartIn();
  HoResult result = LevelRiseResult();
  result.level_new = 7;
  // Both bounds are now 10,000. With no range left to fill, the level text reads "Mastered"
  // instead of two figures.
  result.level_new_exp_max = result.level_new_exp_min;
  Show(result);
  player.Tap(kClose);
  EXPECT_EQ(TextOf(kLevel), "Mastered");
  // The result dialog gets no second tap: the skip has already asked it to close, and it does so
  // once the announcement is gone.
  player.TapWhenReady(kLevelUpClose);
  EXPECT_TRUE(WaitForTheMap());
}

TEST_F(ResultDialogTest, TheBackKeyEndsTheCountForGoodAndSparesTheSparkles) {
  UseDevice("android");
  StartIn();
  // A stored value of 100 lies far below the result's total of 1,450, so this play brings the
  // sparkles of a new best.
  Store("player/statistics:name", "ho_carriage", Record{{"value", 100}});
  const auto& shown = Watch("interface:window_showed");
  Show(LevelRiseResult());
  player.PressBack();
  player.Wait(6);
  // The result does hold a level rise. Six seconds without its window show that the back key
  // stopped the count itself, not just the dialog's view of it.
  EXPECT_EQ(std::ranges::count(shown, Value(kLevelUp)), 0);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_TRUE(Find("pfx_int_dialog_ho_ratings_fx").Exists());
}

TEST_F(ResultDialogTest, TheBoardLeavesOutStrangersAndFriendsOfAnUnconnectedNetwork) {
  StartIn();
  // All three users have a rating, but only Ann may get a row: Bob's friend record comes from a
  // network that is not connected, and 903 has no friend record. A dummy stands in the second
  // place.
  for (const int id : {901, 902, 903}) {
    Store("social/followingrating:userId", id, Record{{"ratingName", "ho_carriage"}, {"value", id}});
  }
  Store("social/friends:userId", 901, Record{{"name", "Ann"}, {"photo", List{}}});
  Store("social/friends:userId", 902, Record{{"name", "Bob"}, {"from", "facebook"}});
  Show(SameLevelResult());
  EXPECT_EQ(TextOf("tad_int_dialog_ho_mid_stats_boardsuccess_following_1_name"), "Ann");
  EXPECT_TRUE(Find("obj_int_dialog_ho_mid_stats_boardsuccess_following_dummy_2").Exists());
  EXPECT_FALSE(player.CanTap("obj_int_dialog_ho_mid_stats_boardsuccess_rgt_arrow"));
}

TEST(Ranking, TiesGoToThePlayerAndThenByNameAndEachUserCountsOnce) {
  // One name fills all the text fields, so entries with equal names count as the same user.
  const auto entry = [](double value, const char* name, bool is_player = false) {
    return scenes::HoRatingEntry{value, name, name, name, "nobody", is_player};
  };
  std::vector<std::string> order;
  for (const auto& ranked : scenes::Rank(
           {entry(300, "Dora"), entry(500, "Cid"), entry(500, "bob"), entry(500, "Zed", true), entry(900, "Dora")})) {
    order.push_back(ranked.name);
  }
  // Dora keeps her 900 and loses her 300. At 500 the player Zed comes first despite his name, then
  // bob before Cid, which holds only if case is ignored.
  EXPECT_EQ(order, (std::vector<std::string>{"Dora", "Zed", "bob", "Cid"}));
}

TEST(Ranking, TheViewOpensOnThePlayer) {
  // Pairs of the player's place and the first entry shown, out of eight. Up to place 3 the view
  // stays at the start, place 4 moves it to 2, and places 7 and 8 both give 5, where the view
  // stops at the list's end.
  for (const auto& [place, first] : {std::pair{0, 0}, {3, 0}, {4, 2}, {7, 5}, {8, 5}}) {
    EXPECT_EQ(scenes::FirstInView(place, 8), first) << place;
  }
}

TEST_F(ResultDialogTest, TheTournamentRowsCountInTurnAndLeadToTheTournament) {
  StartFreePlay();
  EnterTourney();
  const auto& closed = Watch("interface:dialog_ho_tourney_closed");
  const std::string row = "txt_int_dialog_ho_tourney_mid_stats_wininfo_";
  Int<SceneOperations>().DialogHoTourneyWinShow(kTourneyScene, TourneyResult());
  // Long enough for the first row to finish and too short for the second to leave 0. A change to
  // the counting speed has to change this wait too.
  player.Wait(0.53);
  EXPECT_EQ(TextOf(row + "founditems_score"), "1,234");
  EXPECT_EQ(TextOf(row + "spenttime_score"), "0");
  EXPECT_EQ(TextOf(row + "spenttime_value"), "01:23.456");
  EXPECT_EQ(TextOf(row + "totalscore_score_best"), "0") << "the stored best holds over the result's";

  player.Tap("btn_int_dialog_ho_tourney_bot_close");
  // A second request to hide while the tap's own closing is under way; the closed event must still
  // come just once. The count was cut short as well, so its looping sound has to stop with it.
  Int<SceneOperations>().DialogHoTourneyWinHide(true);
  player.Wait(2);
  EXPECT_EQ(closed.size(), 1u);
  EXPECT_EQ(CurrentRoom(), "int_tourney");
  EXPECT_FALSE(engine().sound().IsLooping(SoundChannel::kEffects, "assets/content/audio/aud_pointsup"));
}

// Accuracy earns points on a computer only, where its row shows them: on every device the total is the sum of the rows
// shown, and the tournament counts that total.
class TourneyTotalTest : public ResultDialogTest, public testing::WithParamInterface<std::string> {};

TEST_P(TourneyTotalTest, TheTotalIsTheSumOfTheRowsShownAndTheStageCountsIt) {
  UseDevice(GetParam());
  StartFreePlay();
  EnterTourney();
  // Chips come first, because finding the last item ends the play.
  for (const std::string& chip : play().GetAvailableChips()) player.Tap(chip);
  FindAll();
  ASSERT_TRUE(WaitForWindow("int_dialog_ho_tourney"));
  player.Wait(4);  // the five rows count up one after another

  const std::string row = "txt_int_dialog_ho_tourney_mid_stats_wininfo_";
  const auto points = [&](const std::string& name) {
    std::string text = TextOf(row + name + "_score");
    // std::stoi stops at a comma and would read "1,234" as 1.
    std::erase(text, ',');
    return std::stoi(text);
  };
  int rows = points("founditems") + points("spenttime") + points("foundchip");
  // Accuracy is read as a number on a computer only: elsewhere its row shows a dash, on which
  // std::stoi throws.
  if (GetParam() == "pc") {
    EXPECT_GT(points("accuracy"), 0);
    rows += points("accuracy");
  } else {
    EXPECT_EQ(TextOf(row + "accuracy_score"), "–");
    EXPECT_EQ(TextOf(row + "accuracy_score_best"), "–");
  }
  // Without chip points, a total that left them out would still match the sum.
  EXPECT_GT(points("foundchip"), 0);
  EXPECT_EQ(points("totalscore"), rows);

  player.Tap("btn_int_dialog_ho_tourney_bot_close");
  ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_tourney"; }));
  player.Wait(1);
  EXPECT_EQ(TextOf("txt_int_tourney_mid_stage"), Concat("This stage: ", FormattingNumber(rows), " points"));
  EXPECT_EQ(TextOf("txt_int_panel_topleft_tourney_lft_score"), FormattingNumber(rows));
}

INSTANTIATE_TEST_SUITE_P(Devices, TourneyTotalTest, testing::Values("pc", "android", "ios"));

TEST_F(ResultDialogTest, TheInfoDialogListsThePrizesAndResumesThePlay) {
  StartIn("ho_hidingplace");
  player.Tap("btn_int_ho_timer_info");
  ASSERT_TRUE(WaitForWindow("int_ho_dialog_info"));
  EXPECT_TRUE(player.CanTap("obj_int_ho_dialog_info_mid_canfind_list_phoenixkey"));
  player.Tap("obj_int_ho_dialog_info_mid_canfind_list_coin");
  ASSERT_TRUE(WaitForWindow("int_dialog_item"));
  // Closes the item window and the info dialog beneath it, after which the play takes taps again.
  CloseAllWindows();
  player.Wait(1);
  EXPECT_TRUE(player.CanTap(FirstListed()));
}

TEST_F(ResultDialogTest, TheInfoDialogFindsTheRecordOfASkinnedScene) {
  StartIn("ho_hidingplace");
  // Stands in for a skin of the scene: the room's name gains a 2, yet the dialog must list the
  // prizes recorded under ho_hidingplace.
  engine().scene().Create(Kind::kPlain, "ho_hidingplace2", Find("ho_hidingplace").Parent());
  engine().scene().rooms().SwitchTo("ho_hidingplace2", /*fade=*/false);
  player.Wait(0.5);
  Int<SceneOperations>().HoDlgInfoShow();
  EXPECT_TRUE(Find("obj_int_ho_dialog_info_mid_canfind_list_phoenixkey").Exists());
}

}  // namespace
}  // namespace curio::test
