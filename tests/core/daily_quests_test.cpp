/*
 * Plays a chain of daily quests from its first offer to its chest and on to the next day. Deeds
 * are reported to the core, the stored record in player/daily_quest is read back for progress, and
 * commands hand in a quest or claim the chest. Time passes in two ways: NextDay moves the engine's
 * clock and ticks, while Age changes the stored record, which takes effect at the next restart.
 */
#include "core/quests/daily_quests.h"

#include "core/economy/profile.h"
#include "core/rules_fixture.h"
#include "engine/clock.h"
#include "engine/documents/db_query.h"

namespace curio::core {
namespace {
using enum QuestState;

// Unless a test says otherwise a quest pays 10 coins, the amount that the chain test looks for
// after the first quest.
Value Quest(const char* name, Value tasks, Value reward = List{Record{{"name", "coin"}, {"count", 10}}}) {
  return Record{{"name", name}, {"tasks", std::move(tasks)}, {"reward_items", std::move(reward)}};
}
Value Task(const char* name, const char* type, const char* target, int count = 1) {
  return Record{{"name", name}, {"type", type}, {"target", target}, {"count", count}};
}

class DailyQuestsTest : public RulesTest {
 protected:
  DailyQuestsTest() {
    // The first quest needs the same scene twice, so a half-done state can be observed. The second
    // needs one letter, which the player must hold.
    const Value scene = Task("scene", "DQTT_CompleteHo", "ho_carriage", 2);
    const Value letters = Task("letters", "DQTT_GetItem", "old_letter");
    collections_["daily_quests"] =
        List{Record{{"name", "short"},
                    {"reward", "daily_reward_1"},
                    {"quests", List{Quest("dq_a", List{scene}), Quest("dq_b", List{letters})}}}};
    // The chain names this record as its reward: the 4 diamonds of the chest are found through the
    // name "daily_reward_1".
    collections_["daily_quest_reward"] =
        List{Record{{"name", "daily_reward_1"}, {"rewards", List{Record{{"name", "diamond"}, {"count", 4}}}}}};
    Launch();
    Get<Profile>().AddExperience(5000);
  }

  // There is one record at a time. If the collection were empty, at would throw std::out_of_range
  // and fail the test instead of reading past the end.
  Value Held() { return bare_->All("player/daily_quest").at(0); }
  QuestState State() { return Get<DailyQuests>().State(); }
  void NextDay() {
    Clock& clock = bare_->engine().clock();
    // Added to the offset already in force, so several calls move on by several days. The tick
    // gives the rules a chance to act on the new date.
    clock.SetDebugOffset(clock.debug_offset() + kSecondsPerDay);
    core_->Tick(0.1);
  }
  // As if the record were a year old; a restart then finds it due.
  void Age() {
    bare_->engine().documents().Run(DbQuery::Update("player/daily_quest", Record{{"year", Held()["year"].Int() - 1}}));
  }
  // Sums the rewards that still wait in player/rewards. They are not in the satchel yet, so Count
  // would not show them.
  int Granted(const char* item) {
    int count = 0;
    for (const Value& reward : bare_->All("player/rewards")) {
      if (reward["name"].TextView() == item) count += reward["count"].Int(1);
    }
    return count;
  }
};

TEST_F(DailyQuestsTest, AChainIsPlayedQuestByQuestToItsChestAndRenewsTheNextDay) {
  EXPECT_EQ(Held()["chain"], "short");
  EXPECT_EQ(State(), kAvailable);
  Report(DeedKind::kCompleteScene, "ho_carriage");
  EXPECT_EQ(Held()["tasks"].At(0)["count"], 0) << "only an accepted quest counts";

  Send("Event_Logic_DailyQuestStarted");
  // A scene other than the target does not count: after this report and the next the count is 1 of
  // 2, and no task is announced as completed.
  Report(DeedKind::kCompleteScene, "ho_hidingplace");
  Report(DeedKind::kCompleteScene, "ho_carriage");
  EXPECT_EQ(Held()["tasks"].At(0)["count"], 1);
  EXPECT_TRUE(Sent("Event_Logic_DailyQuestTaskCompleted").empty());
  Report(DeedKind::kCompleteScene, "ho_carriage");
  EXPECT_EQ(State(), kReadyToComplete);
  ASSERT_EQ(Sent("Event_Logic_DailyQuestTaskCompleted").size(), 1u);
  EXPECT_EQ(Sent("Event_Logic_DailyQuestTaskCompleted")[0]["task_name"], "scene");
  EXPECT_EQ(Sent("Event_Logic_DailyQuestCompleted").size(), 1u);

  sent_.clear();
  Send("Command_Logic_DailyQuestComplete");
  // The index of the quest in the chain goes from 0 to 1, and the next quest must be accepted anew
  // before it counts anything.
  EXPECT_EQ(Held()["quest"], 1);
  EXPECT_EQ(State(), kAvailable);
  EXPECT_EQ(Sent("Event_Logic_DailyQuestAvailable").size(), 1u);
  EXPECT_EQ(Granted("coin"), 10);

  Send("Event_Logic_DailyQuestStarted");
  Get<Economy>().Add("old_letter", 1);
  Report(DeedKind::kGainItem, "old_letter");
  ASSERT_EQ(State(), kReadyToComplete);
  // Taking the letter away does not undo the state, but handing in looks at the satchel again. The
  // quest stays ready until a letter is back.
  Get<Economy>().Take("old_letter", 1);
  Send("Command_Logic_DailyQuestComplete");
  EXPECT_EQ(State(), kReadyToComplete) << "the letter must still be held";
  Get<Economy>().Add("old_letter", 1);
  Send("Command_Logic_DailyQuestComplete");
  EXPECT_EQ(State(), kCompleted);

  // The day changes while the chest is unclaimed. Were the chain renewed now, the earned 4
  // diamonds would be lost.
  NextDay();
  EXPECT_EQ(State(), kCompleted) << "an earned chest waits";
  Send("Command_Logic_GiveDailyQuestReward");
  EXPECT_EQ(Granted("diamond"), 4);
  EXPECT_EQ(State(), kNotAvailable);
  Send("Command_Logic_GiveDailyQuestReward");
  EXPECT_EQ(Granted("diamond"), 4) << "once";

  sent_.clear();
  // A tick on the day of the claim brings no new chain. Only the following day does, starting
  // again at quest 0.
  core_->Tick(0.1);
  EXPECT_EQ(State(), kNotAvailable);
  NextDay();
  EXPECT_EQ(State(), kAvailable);
  EXPECT_EQ(Held()["quest"], 0);
  EXPECT_EQ(Sent("Event_Logic_DailyQuestAvailable").size(), 1u);
}

TEST_F(DailyQuestsTest, ItemsHeldWhenTheQuestIsAcceptedCountAsTheSatchelHoldsThem) {
  Send("Event_Logic_DailyQuestStarted");
  // Finishes the scene quest without playing it, since this test is about the letters quest behind
  // it.
  ASSERT_TRUE(Get<DailyQuests>().FinishTasks("dq_a"));
  Send("Command_Logic_DailyQuestComplete");
  ASSERT_EQ(Held()["quest"], 1);
  // Four letters are held but the task asks for one. On acceptance the count becomes 1 and not 4,
  // without a report of any gain, and both completion events are sent once.
  Get<Economy>().Add("old_letter", 4);
  sent_.clear();
  Send("Event_Logic_DailyQuestStarted");
  EXPECT_EQ(State(), kReadyToComplete) << "the letters were already held";
  EXPECT_EQ(Held()["tasks"].At(0)["count"], 1);
  EXPECT_EQ(Sent("Event_Logic_DailyQuestTaskCompleted").size(), 1u);
  EXPECT_EQ(Sent("Event_Logic_DailyQuestCompleted").size(), 1u);
  Send("Command_Logic_DailyQuestComplete");
  EXPECT_EQ(State(), kCompleted);
}

TEST_F(DailyQuestsTest, AnUnfinishedChainIsReplacedWhenItsDaysRunOutAlsoAcrossARestart) {
  Send("Event_Logic_DailyQuestStarted");
  Report(DeedKind::kCompleteScene, "ho_carriage");
  Restart();
  // One of the two scenes was done before the restart, and both the count and the accepted state
  // come back from the save.
  EXPECT_EQ(Held()["tasks"].At(0)["count"], 1);
  EXPECT_EQ(State(), kStarted);

  Age();
  Restart();
  EXPECT_EQ(State(), kAvailable);
  EXPECT_EQ(Held()["tasks"].At(0)["count"], 0);
}

TEST_F(DailyQuestsTest, TheRecordExistsWithoutChainsAndARandomTargetIsPickedAndCounted) {
  collections_["daily_quests"] = List{};
  // With the record deleted and no chains to choose from, the restart has to create an empty
  // record; State then has something to read.
  bare_->engine().documents().Run(DbQuery::DeleteAll("player/daily_quest"));
  Restart();
  EXPECT_EQ(State(), kNotAvailable);

  collections_["daily_quests"] =
      List{Record{{"name", "any"}, {"quests", List{Quest("dq_any", List{Task("s", "DQTT_CompleteHo", "random")})}}}};
  // Makes the empty record due, so that the restart picks the new chain.
  Age();
  Restart();
  // The word "random" is replaced by a real scene in the stored task. The target therefore has to
  // be read from the record, and reporting that scene once completes the quest.
  const std::string target = Held()["tasks"].At(0)["target"].Text();
  EXPECT_TRUE(target.starts_with("ho_")) << target;
  Send("Event_Logic_DailyQuestStarted");
  Report(DeedKind::kCompleteScene, target);
  EXPECT_EQ(State(), kReadyToComplete);
}

}  // namespace
}  // namespace curio::core
