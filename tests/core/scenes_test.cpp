/*
 * Drives scene plays by request messages and checks them by the replies, the events sent, the
 * stored records and the engine's timers. A play has a fixed order: a start request, collect
 * requests until one is refused, then a complete request that either wins or gives the play up.
 * The ordinary tests use Start, Collect and WinAtOnce for this, while the tournament tests send
 * their own family of requests. Wait moves the timers on by a chosen time, so cooldowns, combos
 * and hints need no real waiting.
 */
#include "core/scenes/scenes.h"

#include "core/rules_fixture.h"
#include "engine/clock.h"
#include "engine/time_events.h"
#include "game/ports/qm.h"
#include "game/ports/scene_results.h"

namespace curio::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kScene[] = "ho_carriage";
constexpr char kTourneyScene[] = "tho_moonlitroad";

class ScenesTest : public RulesTest {
 protected:
  void SetUp() override { Launch(); }

  TimeEvents& timers() { return bare_->engine().time_events(); }
  Records records() { return Records(bare_->engine().documents()); }
  void Wait(Seconds time) { bare_->engine().Tick(time); }
  bool Ask(std::string_view request, const Value& params = {}) { return Send(request, params)["result"].Flag(); }
  bool Start(std::string_view scene = kScene) { return Ask("Request_Logic_TryStartHo", Record{{"room_name", scene}}); }
  Value Collect(bool by_click = true) { return Send("Request_Logic_TryCollectHoItem", Record{{"by_click", by_click}}); }
  // Collects until a request is refused, which is how a play shows that nothing is left to find,
  // and returns the whole completion reply so that callers can read its exp. A scene still cooling
  // down fails the check on Start. That check is an EXPECT because gtest's ASSERT macros cannot be
  // used in a function that returns a value.
  Value WinAtOnce() {
    EXPECT_TRUE(Start());
    while (Collect()["result"].Flag()) continue;
    return Send("Request_Logic_TryCompleteHo");
  }
};

TEST_F(ScenesTest, OnlyAnOwnedSceneStartsAndOnlyAFinishedPlayWins) {
  for (const char* refused : {"ho_hidingplace", "rm_intersection", "ho_nowhere"}) EXPECT_FALSE(Start(refused));
  EXPECT_FALSE(Collect()["result"].Flag());

  ASSERT_TRUE(Start());
  Collect();
  EXPECT_FALSE(Ask("Request_Logic_CheatCompleteHo"));
  // One item is found, so the play is under way but not finished. This refused completion still
  // ends it: the timer is gone, nothing is paid, and WinAtOnce can start the scene again below.
  EXPECT_FALSE(Ask("Request_Logic_TryCompleteHo"));
  EXPECT_FALSE(timers().WatchExists("ho_timer"));
  EXPECT_THAT(bare_->All("player/rewards"), IsEmpty());

  EXPECT_TRUE(WinAtOnce()["result"].Flag());
  EXPECT_FALSE(Ask("Request_Logic_TryCompleteHo"));
}

TEST_F(ScenesTest, QuickFindsBuildAComboThatAPauseHolds) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Collect()["exp"].Int(), 50);
  EXPECT_EQ(Collect()["exp"].Int(), 100);
  // An item found without a click earns the combo's current 100 but does not raise it, so the next
  // click earns 150 and not 200.
  EXPECT_EQ(Collect(/*by_click=*/false)["exp"].Int(), 100);

  Send("Event_Logic_HoPause", Record{{"pause", true}});
  // A minute passes in the pause, yet the play's timer stays at 0 and the combo goes on from where
  // it was.
  Wait(60);
  Send("Event_Logic_HoPause", Record{{"pause", false}});
  EXPECT_EQ(timers().WatchTime("ho_timer"), 0);
  EXPECT_EQ(Collect()["exp"].Int(), 150);

  // Eight unpaused seconds without a find are enough to drop the combo back to 50.
  Wait(8);
  EXPECT_EQ(Collect()["exp"].Int(), 50);
  // The running total is 50 + 100 + 100 + 150 + 50 = 450.
  EXPECT_EQ(Sent("Event_Logic_HoStatsChanged").back()["exp"].Int(), 450);
}

TEST_F(ScenesTest, WinsPayRaiseTheLevelAndKeepTheStoredMode) {
  // Stored before the first win, so that the wins have to update this record without dropping its
  // mode.
  records().Put("player/ho:name", kScene, Record{{"mode", "mirror"}});
  const int coins = Count("coin");
  const Value first = WinAtOnce();
  EXPECT_EQ(first["exp"].Int() + first["exp_bonus"].Int(), 2700);
  EXPECT_EQ(records().Find("player/statistics:name", kScene)["value"].Int(), 2700);
  EXPECT_EQ(Get<Scenes>().Level(kScene), 0);

  // The win has put the scene on its cooldown, and the start inside the next WinAtOnce would be
  // refused without this wait.
  Wait(91);
  WinAtOnce();
  CollectRewards();
  EXPECT_EQ(Get<Scenes>().Level(kScene), 1);
  // The count was taken before the first win, so the 170 coins cover both wins.
  EXPECT_EQ(Count("coin"), coins + 60 + 60 + 50);
  EXPECT_EQ(Count("old_letter"), 2);
  EXPECT_EQ(records().Find("player/ho:name", kScene)["mode"].Text(), "mirror");
}

TEST_F(ScenesTest, TheCooldownOutlastsARestartAndIsPaidOffOnce) {
  const Value name = Record{{"name", kScene}};
  WinAtOnce();
  EXPECT_THAT(Sent("Event_Logic_HoTimerStart"), ElementsAre(name));
  Restart();
  EXPECT_FALSE(Start());
  core_->qm().Get<QmCooldowns>().ChangeHoCooldownTimer(kScene, 10);
  // The timer's name is "ho_", the scene's name and "_cooldown", hence the doubled "ho_" for
  // ho_carriage.
  EXPECT_EQ(timers().Remaining("ho_ho_carriage_cooldown"), 10);

  const int diamonds = Count("diamond");
  EXPECT_TRUE(Ask("Request_Logic_TryDropHOTimer", name));
  // With the cooldown already gone the second request is refused and costs nothing, so two
  // diamonds are spent in all and one end event is sent.
  EXPECT_FALSE(Ask("Request_Logic_TryDropHOTimer", name));
  EXPECT_EQ(Count("diamond"), diamonds - 2);
  EXPECT_THAT(Sent("Event_Logic_HoTimerEnd"), ElementsAre(name));
  EXPECT_TRUE(Start());
}

TEST_F(ScenesTest, HintsAndToolsAreChargedOnlyWhenTheyCanServe) {
  const auto use = [this](const char* tool) { return Ask("Request_Logic_TryUseHoTool", Record{{"name", tool}}); };
  EXPECT_FALSE(use("homodifier"));
  ASSERT_TRUE(Start());
  EXPECT_FALSE(use("coin"));
  EXPECT_TRUE(use("homodifier"));
  EXPECT_FALSE(use("homodifier"));

  // Paying for a reload is refused while the hint is still ready to use.
  EXPECT_FALSE(Ask("Request_Logic_TryPayForReloadHoHint"));
  EXPECT_TRUE(Ask("Request_Logic_TryUseHoHint"));
  EXPECT_FALSE(Ask("Request_Logic_TryUseHoHint"));
  // Leaving a paused play must not leave the hint frozen.
  Send("Event_Logic_HoPause", Record{{"pause", true}});
  Send("Request_Logic_TryCompleteHo");
  // Long enough for the used hint to come back, provided that its timer runs again after the play
  // was left in a pause.
  Wait(31);
  EXPECT_EQ(Sent("Event_Logic_HoHintTimerEnd").size(), 1);
}

TEST_F(ScenesTest, ATournamentCountsEachScenesBestPlay) {
  const Value room = Record{{"room_name", kTourneyScene}};
  records().Put("social/current_tournament:setting", "state", Record{{"value", "waiting"}});
  EXPECT_FALSE(Ask("Request_Tournament_TryStartHo", room));
  records().Put("social/current_tournament:setting", "state", Record{{"value", "current"}});
  // Finds everything in the scene and reports the given number of wrong clicks. Two plays
  // therefore differ in their clicks alone, and a lower score comes from those.
  const auto play = [&](int wrong_clicks) {
    EXPECT_TRUE(Ask("Request_Tournament_TryStartHo", room));
    while (Ask("Request_Tournament_TryCollectHoChip")) continue;
    while (Ask("Request_Tournament_TryCollectHoItem", Record{{"by_click", true}})) continue;
    return ParseHoTourneyResult(Send("Request_Tournament_TryCompleteHo", Record{{"wrong_click", wrong_clicks}}));
  };

  const HoTourneyResult clean = play(0);
  EXPECT_EQ(clean.chip_collected, 3);
  EXPECT_TRUE(timers().Exists("tournament_stage_cooldown"));
  EXPECT_FALSE(Ask("Request_Tournament_TryStartHo", room));
  EXPECT_TRUE(Ask("Request_Tournament_TryDropHOTimer", Record{{"room_number", kTourneyScene}}));
  EXPECT_FALSE(timers().Exists("tournament_stage_cooldown"));

  const HoTourneyResult sloppy = play(12);
  EXPECT_EQ(sloppy.accuracy, 50);
  EXPECT_LT(sloppy.score_sum, clean.score_sum);
  EXPECT_EQ(sloppy.player_best.score_click, clean.score_click);
  // The stored score equals the clean play's alone: the worse second play neither adds to it nor
  // replaces it.
  EXPECT_EQ(records().Find("player/tournament_data:type", "score")["value"].Int(), clean.score_sum);
}

TEST_F(ScenesTest, ATournamentPlayFinishedAtTheTournamentsEndCountsForNothing) {
  const Value room = Record{{"room_name", kTourneyScene}};
  ASSERT_TRUE(Ask("Request_Tournament_TryStartHo", room));
  while (Ask("Request_Tournament_TryCollectHoChip")) continue;
  while (Ask("Request_Tournament_TryCollectHoItem", Record{{"by_click", true}})) continue;
  const auto setting = [&](std::string_view name) {
    return records().Find("social/current_tournament:setting", name)["value"].Int64();
  };
  // The last item is found as the tournament ends, before a tick of the core has seen it.
  Clock& clock = bare_->engine().clock();
  // SetDebugOffset replaces the offset, and Now() already includes the old one, so the old one is
  // added back. With the end at 1060, Now() at 1010 and an old offset of 4, the new offset is 54,
  // which puts the clock at 1006 + 54 = 1060.
  clock.SetDebugOffset(setting("dateStart") + setting("activeMins") * kSecondsPerMinute - clock.Now() +
                       clock.debug_offset());
  EXPECT_FALSE(Ask("Request_Tournament_TryCompleteHo", Record{{"wrong_click", 0}}));
  EXPECT_EQ(records().Find("player/tournament_data:type", "score")["value"].Int(), 0);
  EXPECT_EQ(Count("tournament_chip"), 0);
  EXPECT_FALSE(Ask("Request_Tournament_TryStartHo", room));
}

TEST_F(ScenesTest, TheWheelChangesTheStageByItsSectorForChipsAndTheStageEnds) {
  const auto standing = [&](std::string_view type) {
    return records().Find("player/tournament_data:type", type)["value"].Int();
  };
  EXPECT_FALSE(Ask("Request_Tournament_SpinWheel")) << "no points to stake";
  records().Put("player/tournament_data:type", "stageScore", Record{{"value", 200}});
  // The total of 500 includes the stage's 200, so a spin has to change both by the same amount.
  records().Put("player/tournament_data:type", "score", Record{{"value", 500}});
  EXPECT_FALSE(Ask("Request_Tournament_SpinWheel")) << "no chips";

  Get<Economy>().Add("tournament_chip", 3);
  const Value spin = Send("Request_Tournament_SpinWheel");
  ASSERT_TRUE(spin["result"].Flag());
  // One chip of three is left, so a spin costs two.
  EXPECT_EQ(Count("tournament_chip"), 1);
  const std::vector<Value> sectors = records().All("tournament_wheel");
  const auto landed = std::ranges::find(sectors, spin["sector"]);
  ASSERT_NE(landed, sectors.end());
  const double multiplier = (*landed)["multiplier"].Number();
  // A multiplier of 100 leaves the 200 points as they are. Any other value is a change in percent:
  // 50 gives 300 and -50 gives 100.
  const int expected = multiplier == 100 ? 200 : static_cast<int>(std::lround(200 * (1 + multiplier / 100)));
  EXPECT_EQ(standing("stageScore"), expected);
  EXPECT_EQ(standing("score"), 500 + expected - 200);

  EXPECT_TRUE(Ask("Request_Tournament_TryCompleteStage"));
  // Ending the stage clears its own score only; the tournament's total keeps the points.
  EXPECT_EQ(standing("stageScore"), 0);
  EXPECT_EQ(standing("score"), 500 + expected - 200);
}

}  // namespace
}  // namespace curio::core
