/*
 * Plays daily quests as a player meets them: on the ring, which shows a chain's progress and its
 * countdown, and in the dialog, where a quest is accepted and handed in. Several tests write the
 * saved player/daily_quest record directly and send Event_Logic_DailyQuestAvailable so that the
 * ring is drawn from it. Others tap through the dialog, report deeds to the core and compare the
 * screen with the core's state and the save. Items held, the clock and restarts are the other
 * inputs, since each can change what a quest shows without a tap.
 */
#include <numbers>
#include <optional>
#include <utility>

#include "core/progress.h"
#include "engine/calendar.h"
#include "engine/clock.h"
#include "game/ports/overlays.h"
#include "game/quests/daily_fixture.h"
#include "game/runtime/event_bus.h"

namespace curio::test {
namespace {

// Both halves of the file tap this control, and the names of its lock, timer and sectors begin
// with it.
constexpr const char* kRing = "obj_int_daily_quests";

using DailyRingTest = DailyTest;

TEST_F(DailyRingTest, BelowItsLevelTheRingIsLockedAndTellsTheLevelThenOpensAtTheLevelUp) {
  StartWithChain("dq_three", 3);
  EXPECT_TRUE(IsShown("obj_int_daily_quests_lock"));
  EXPECT_FALSE(Find("obj_int_daily_quests_timer").Exists());
  ASSERT_TRUE(player.CanTap(kRing));
  player.Tap(kRing);
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_mid_description"), "Daily quests begin at level 6.");
  CloseAllWindows();

  // The save counts levels from 0, so 5 here is the level 6 that the dialog named.
  SetLevel(5);
  Send("Event_Logic_PlayerLevelUp", Record{{"level", 5}});
  CloseAllWindows();
  player.Wait(0.5);
  EXPECT_FALSE(IsShown("obj_int_daily_quests_lock"));
  EXPECT_TRUE(IsShown("obj_int_daily_quests_timer"));
  EXPECT_EQ(Find("obj_int_daily_quests_timer").position(), (Vec2{10, 45}));
  EXPECT_TRUE(IsShown("spr_int_daily_quests_quest_icon"));
}

TEST_F(DailyRingTest, SectorsLightAsQuestsAreDoneAndTheCaptionSaysSoOnce) {
  StartWithChain("dq_five");
  const Value letters = List{Record{{"name", "bring"}, {"count", 0}}};
  // The quest index counts from 0 too: 3 is the fourth quest, so sectors 1 to 3 are done and the
  // fourth is under way.
  Query(DbQuery::Update("player/daily_quest", Record{{"quest", 3}, {"state", "DQS_Started"}, {"tasks", letters}}));
  Send("Event_Logic_DailyQuestAvailable");
  const auto lit = [this](int sector) { return Find(Concat("spr_int_daily_quests_sector_5_", sector)).alpha() == 1; };
  EXPECT_TRUE(lit(1) && lit(2) && lit(3));
  EXPECT_FALSE(lit(4));
  EXPECT_FALSE(Find("spr_int_daily_quests_label_5_1").Exists());
  EXPECT_TRUE(Find("spr_int_daily_quests_label_5_2").Exists());
  // Five sectors fan over three quarters of the ring, from 45 degrees down.
  for (const auto& [sector, degrees] : {std::pair{1, 45}, {2, -9}, {3, -63}, {4, -117}, {5, -171}}) {
    // Each sector takes 270 / 5 = 54 degrees, so the second stands at 45 - 54 = -9 and the fifth
    // at 45 - 4 * 54 = -171.
    EXPECT_NEAR(Find(Concat("obj_int_daily_quests_sector_5_", sector)).angle(), degrees * std::numbers::pi / 180, 1e-9)
        << sector;
  }

  // GiveItem sets the number held and does not add to it, which is how a later call with 1 takes
  // letters away. The sector lights as soon as the items suffice, before the quest is handed in.
  GiveItem("old_letter", 3);
  player.Wait(0.5);
  EXPECT_TRUE(lit(4));
  EXPECT_FALSE(lit(5));
  EXPECT_EQ(TextOf("txt_int_daily_quests_text_mark"), "Completed!");
  Send("Event_Logic_DailyQuestTaskCompleted", Record{{"task_name", "bring"}});
  EXPECT_EQ(TextOf("txt_int_daily_quests_text_mark"), "Completed!") << "progress is told once a task";

  GiveItem("old_letter", 1);
  // The caption follows the letters in hand, not the event's name: with one left the task is no
  // longer met, so it falls back to progress.
  Send("Event_Logic_DailyQuestCompleted");
  EXPECT_EQ(TextOf("txt_int_daily_quests_text_mark"), "Progress!") << "the letters were spent";

  // Changing the chain must remove the old chain's controls, not just hide them, and build exactly
  // as many sectors as the new chain has.
  Query(DbQuery::Update("player/daily_quest", Record{{"chain", "dq_three"}, {"quest", 0}}));
  Send("Event_Logic_DailyQuestAvailable");
  EXPECT_FALSE(Find("obj_int_daily_quests_sector_5_hub").Exists());
  EXPECT_TRUE(Find("obj_int_daily_quests_sector_3_3").Exists());
  EXPECT_FALSE(Find("obj_int_daily_quests_sector_3_4").Exists());
}

TEST_F(DailyRingTest, TheCountdownRunsToTheChainsLastMidnightAcrossNewYearAndStopsAtZero) {
  StartWithChain("dq_five");  // of two days
  std::vector<Seconds> shown;
  std::vector<bool> rolled;
  // Stands in for the overlay's timer and keeps every value it is given; a value that is not
  // instant is one that rolls.
  Int<OverlayOperations>().TimerSet = [&](const std::string&, Seconds left, bool instant) {
    shown.push_back(left);
    rolled.push_back(!instant);
  };
  const Timestamp new_year = ToTimestamp({.year = 2027, .month = 1, .day = 1, .hour = 10});
  // Day 364, counted from 0, is 31 December 2026. A chain of two days then ends at the midnight
  // that closes 1 January, which is 14 hours after the clock's 10:00.
  Query(DbQuery::Update("player/daily_quest", Record{{"yday", 364}, {"year", 2026}}));
  SkipTime(static_cast<Seconds>(new_year - engine().clock().Now()));
  player.Wait(1.1);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 14 * 3600);
  player.Wait(1);
  EXPECT_EQ(shown.back(), 14 * 3600 - 1);
  EXPECT_TRUE(rolled.back()) << "a second's tick rolls";
  // The next tick finds several seconds gone instead of one, and such a drop must not be rolled
  // through.
  SkipTime(5);  // as after a pause of the application
  player.Wait(1);
  EXPECT_FALSE(rolled.back()) << "a drop is set at once";

  // Past the deadline, before the core has dealt anew.
  Query(DbQuery::Update("player/daily_quest", Record{{"yday", 0}, {"year", 2040}}));
  SkipTime(5 * kSecondsPerDay);
  player.Wait(1.1);
  EXPECT_EQ(shown.back(), 0);
}

// Where the countdown ends: the time that it shows, counted on from the game's clock.
class DailyRestartTest : public DailyTest, public testing::WithParamInterface<const char*> {
 protected:
  // Adds the time left to the clock's present time, so that readings taken at different moments
  // can be compared: 100 seconds left at 1000 and 40 left at 1060 both give 1100. The hook is set
  // anew on each call because it writes to a local, and the wait is just over a second so that a
  // tick falls within it. The optional tells a timer that was never set from a deadline of 0.
  Seconds ShownDeadline() {
    std::optional<Seconds> deadline;
    Int<OverlayOperations>().TimerSet = [&](const std::string&, Seconds left, bool) {
      deadline = left + static_cast<Seconds>(engine().clock().Now());
    };
    player.Wait(1.1);
    EXPECT_TRUE(deadline);
    return deadline.value_or(0);
  }
};
INSTANTIATE_TEST_SUITE_P(Chains, DailyRestartTest, testing::Values("dq_three", "dq_five", "dq_ten"));

// After a restart the countdown goes on from where it stood, less the time that passed, whatever the chain's days
// and the device's time zone.
TEST_P(DailyRestartTest, ARestartKeepsTheDeadline) {
  // Five and a half hours behind UTC, set before the start. A restart that mixed local time with
  // UTC would move the deadline by far more than the one second allowed below.
  setup.engine.utc_offset = -5 * kSecondsPerHour - 30 * kSecondsPerMinute;
  StartWithChain(GetParam());
  const Seconds deadline = ShownDeadline();
  // The time away shortens what is left by as much as it advances the clock, so the sum must stay
  // the same after four minutes and again after three hours.
  Quit(240);
  StartFreePlay("rm_castlegate");
  EXPECT_NEAR(ShownDeadline(), deadline, 1);
  Quit(3 * kSecondsPerHour);
  StartFreePlay("rm_castlegate");
  EXPECT_NEAR(ShownDeadline(), deadline, 1);
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

constexpr const char* kDialog = "int_dialog_daily_quest";
// One button serves several states: it reads Accept on an offer, OK while the quest is under way
// and Complete when it is ready, and a press does what it says.
constexpr const char* kButton = "btn_int_dialog_daily_quest_bot_close";
constexpr const char* kExit = "btn_int_dialog_daily_quest_top_exit";

class DailyPlayTest : public DailyTest {
 protected:
  // The assertion leaves only this helper when it fails; the calling test runs on.
  void OpenFromRing() {
    player.TapWhenReady(kRing);
    ASSERT_TRUE(WaitForWindow(kDialog));
  }
  // Takes any button that closes the dialog, Find included, and waits until the window has gone
  // and its effects have followed.
  void Close(const char* button) {
    player.Tap(button);
    player.Wait(0.6);
  }
  // Reports the deed straight to the core, so no scene has to be played.
  void Do(core::DeedKind kind, const std::string& target) { Core<core::Progress>().Report({kind, target}); }
  QuestState State() { return Core<core::DailyQuests>().State(); }
  // Reads the first task's target from the save, for a quest whose target the test cannot know
  // beforehand. The record must hold at least one task.
  std::string SavedTarget() { return Query(DbQuery::Find("player/daily_quest"))["tasks"].At(0)["target"].Text(); }
};

TEST_F(DailyPlayTest, AChainIsPlayedFromTheRingToItsChestAndANewOneComesTheNextDay) {
  StartWithChain("dq_three");
  // The list grows as events arrive, so it is taken before the play begins.
  const auto& chains = Watch("daily_quests:completed_chain");

  OpenFromRing();
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_top_header"), "The Morning Round");
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_bot_close"), "Accept");
  EXPECT_EQ(Int<QuestOperations>().GetStateDialogDailyQuest(), "DQS_Available");
  EXPECT_FALSE(Find("obj_int_dialog_daily_quest_mid_task_2").IsOnScreen());
  Close(kButton);
  EXPECT_EQ(State(), QuestState::kStarted);

  Do(core::DeedKind::kCompleteScene, "ho_carriage");
  EXPECT_EQ(TextOf("txt_int_daily_quests_text_mark"), "Completed!");
  OpenFromRing();
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_bot_close"), "Complete");
  // A ready quest cannot be left by the cross.
  EXPECT_FALSE(player.CanTap(kExit));
  EXPECT_TRUE(IsShown("spr_int_dialog_daily_quest_mid_task_1_check"));
  Close(kButton);
  EXPECT_EQ(Find("spr_int_daily_quests_sector_3_1").alpha(), 1);

  OpenFromRing();  // two letters
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_mid_task_1_count"), "0 of 2");
  // This press accepts the offer; the next one, after the letters have come, hands the quest in.
  Close(kButton);
  GiveItem("old_letter", 2);
  OpenFromRing();
  Close(kButton);

  OpenFromRing();  // two searches anywhere
  EXPECT_TRUE(IsShown("obj_int_dialog_daily_quest_mid_reward_items_crystalball"));
  Close(kButton);
  // The target is read again for each search, so the second follows whatever the save names after
  // the first.
  for (int i = 0; i < 2; ++i) Do(core::DeedKind::kCompleteScene, SavedTarget());
  OpenFromRing();
  Close(kButton);
  EXPECT_EQ(State(), QuestState::kCompleted);
  EXPECT_TRUE(IsShown("spr_int_daily_quests_quest_icon_reward"));
  EXPECT_FALSE(IsShown("obj_int_daily_quests_sectors"));

  // With the chain completed, a tap on the ring takes the chest instead of opening the dialog.
  // Only then does the state become kNotAvailable, and the ring opens a dialog with a general
  // header until the next day.
  player.Tap(kRing);
  player.Wait(0.5);
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(chains[0]["chain"], 3);
  EXPECT_EQ(State(), QuestState::kNotAvailable);
  EXPECT_FALSE(IsShown("spr_int_daily_quests_quest_icon_reward"));
  EXPECT_EQ(Find("spr_int_daily_quests_quest_icon").resource(), "");
  EXPECT_EQ(Find("spr_int_daily_quests_sector_3_3").alpha(), 1);
  OpenFromRing();
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_top_header"), "Daily Quests");
  Close(kButton);

  SkipTime(kSecondsPerDay);
  player.Wait(0.5);
  EXPECT_EQ(State(), QuestState::kAvailable);
  EXPECT_EQ(TextOf("txt_int_daily_quests_text_mark"), "New!");
  OpenFromRing();
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_bot_close"), "Accept");
}

TEST_F(DailyPlayTest, AReadyQuestWhoseItemsWereSpentIsShownAndHandledAsUnderWay) {
  StartWithChain("dq_three");
  // The save says that both letters were there, but the player is given only one. The dialog must
  // judge by the letters held.
  const Value letters = List{Record{{"name", "bring"}, {"count", 2}}};
  Query(DbQuery::Update("player/daily_quest",
                        Record{{"quest", 1}, {"state", "DQS_ReadyToComplete"}, {"tasks", letters}}));
  Send("Event_Logic_DailyQuestAvailable");
  GiveItem("old_letter", 1);
  OpenFromRing();
  EXPECT_EQ(Int<QuestOperations>().GetStateDialogDailyQuest(), "DQS_Started");
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_bot_close"), "OK");
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_mid_task_1_count"), "1 of 2");
  EXPECT_TRUE(player.CanTap(kExit));
  EXPECT_TRUE(player.CanTap("btn_int_dialog_daily_quest_mid_task_1_find"));

  const auto& builds = Watch("interface:daily_quest_show");
  // The changes come with no wait between them, so a single delayed refresh covers all three and
  // sees the last count, 2.
  for (int count : {2, 3, 2}) GiveItem("old_letter", count);
  player.Wait(0.4);
  EXPECT_EQ(builds.size(), 1u) << "a burst of changes costs one rebuild";
  EXPECT_EQ(Int<QuestOperations>().GetStateDialogDailyQuest(), "DQS_ReadyToComplete") << "rebuilt as the items came";
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_bot_close"), "Complete");
  // Once the dialog has refreshed, its button reads the quest as under way and sends no
  // completion, while the saved state stays as it was.
  GiveItem("old_letter", 1);
  player.Wait(0.4);
  Close(kButton);
  EXPECT_TRUE(Sent("Command_Logic_DailyQuestComplete").empty());
  EXPECT_EQ(State(), QuestState::kReadyToComplete);
}

TEST_F(DailyPlayTest, AnItemThatComesAsTheDialogClosesRebuildsNothing) {
  StartWithChain("dq_three");
  const Value letters = List{Record{{"name", "bring"}, {"count", 0}}};
  Query(DbQuery::Update("player/daily_quest", Record{{"quest", 1}, {"state", "DQS_Started"}, {"tasks", letters}}));
  Send("Event_Logic_DailyQuestAvailable");
  OpenFromRing();
  ASSERT_EQ(TextOf("txt_int_dialog_daily_quest_mid_task_1_count"), "0 of 2");

  const auto& builds = Watch("interface:daily_quest_show");
  // No wait before closing: the refresh that this item asks for is still pending when the window
  // goes.
  GiveItem("old_letter", 1);
  Close(kExit);
  player.Wait(0.5);
  EXPECT_TRUE(builds.empty()) << "the pending refresh ends with the window";
  EXPECT_EQ(TopWindow(), "");

  OpenFromRing();
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_mid_task_1_count"), "1 of 2");
  GiveItem("old_letter", 2);
  player.Wait(0.4);
  // One build is the opening itself, the other the refresh for the second letter.
  EXPECT_EQ(builds.size(), 2u) << "the next opening refreshes again";
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_mid_task_1_count"), "2 of 2");
  GiveItem("old_letter", 3);
  player.Wait(0.4);
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_mid_task_1_count"), "2 of 2") << "more than asked, held to the goal";
}

TEST_F(DailyPlayTest, TheBackKeyClosesAReadyQuestWithoutHandingItIn) {
  UseDevice("android");
  StartWithChain("dq_three");
  Query(DbQuery::Update("player/daily_quest", Record{{"state", "DQS_ReadyToComplete"}}));
  OpenFromRing();
  player.PressBack();
  player.Wait(0.6);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(Sent("Command_Logic_DailyQuestComplete").empty());
  EXPECT_EQ(State(), QuestState::kReadyToComplete);
}

TEST_F(DailyPlayTest, FindAcceptsTheQuestThenLeadsToItsScene) {
  StartWithChain("dq_three");
  std::vector<std::string> order;
  // Notes, at the moment the dialog hides, how many start events were sent and where the player
  // stands. "hide 1 rm_castlegate" proves that the quest is accepted before the window goes and
  // that the journey begins after it.
  bus().AddSubscriber("interface:daily_quest_hide", [&] {
    order.push_back(Concat("hide ", Sent("Event_Logic_DailyQuestStarted").size(), ' ', CurrentRoom()));
  });
  OpenFromRing();
  Close("btn_int_dialog_daily_quest_mid_task_1_find");
  EXPECT_EQ(State(), QuestState::kStarted);
  EXPECT_EQ(order, std::vector<std::string>{"hide 1 rm_castlegate"});
  EXPECT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; }));
}

// "New!" is said once for a quest; a restart finds it said, and the next day's quest is new again.
TEST_F(DailyPlayTest, NewIsSaidOnceForAQuestNotAtEveryStart) {
  // The mark's other captions use the same control and the mark can fade out, so visibility, alpha
  // and text are all needed.
  const auto says_new = [this] {
    return IsShown("obj_int_daily_quests_mark") && Find("obj_int_daily_quests_mark").alpha() > 0 &&
           TextOf("txt_int_daily_quests_text_mark") == "New!";
  };
  StartWithChain("dq_three");
  EXPECT_TRUE(says_new());
  // The second restart shows that what was said stays in the save and is not lost with the next
  // session.
  for (int start = 0; start < 2; ++start) {
    Quit();
    StartFreePlay("rm_castlegate");
    player.Wait(1);
    EXPECT_EQ(State(), QuestState::kAvailable);
    EXPECT_FALSE(says_new()) << start;
  }
  SkipTime(kSecondsPerDay);
  player.Wait(0.5);
  EXPECT_TRUE(says_new());
}

TEST_F(DailyPlayTest, AStartedQuestOutlivesAQuitAndItsChainRunsOutWhileAway) {
  StartWithChain("dq_three");
  OpenFromRing();
  Close(kButton);
  Quit();
  StartFreePlay("rm_castlegate");
  EXPECT_EQ(State(), QuestState::kStarted);
  OpenFromRing();
  EXPECT_EQ(TextOf("txt_int_dialog_daily_quest_bot_close"), "OK");
  Close(kExit);

  // Two days outlast this chain. Its first quest had index 0 as well, so it is the return from
  // started to available that shows a new deal.
  Quit(2 * kSecondsPerDay);
  StartFreePlay("rm_castlegate");
  EXPECT_EQ(State(), QuestState::kAvailable);
  EXPECT_EQ(Query(DbQuery::Find("player/daily_quest"))["quest"], 0);
}

}  // namespace
}  // namespace curio::test
