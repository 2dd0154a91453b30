/*
 * Checks how quest reports and saved records turn into what the player meets: a marker over a
 * character, a tap that opens a dialog, bus events, and the quest data handed to the windows. One
 * group of tests sends report messages and reads the scene afterwards, with the dialog port
 * swapped for a recorder. The other writes rows into the player's tables and asks the quest logic
 * to join them with the content. Content has to be added before free play starts, while player
 * rows are written after it, since they belong to the running game.
 */
#include "game/logic/quests/quests.h"
#include "game/logic/logic_test.h"
#include "game/logic/quests/quest_states.h"
#include "game/ports/boxes.h"
#include "game/ports/quests.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"

namespace curio::test {
namespace {

// The marker sprite and the tap gate belong to the same character, so a test can compare what is
// shown with what a tap does.
constexpr const char* kMark = "spr_castlegate_chr_vampire_mark";
constexpr const char* kGate = "obj_castlegate_chr_vampire_gate";

class QuestLogicTest : public LogicTest {
 protected:
  // A quest that the core never offers by itself.
  void AddQuest(const char* name, const char* character) {
    // The level of 99 keeps the quest out of the core's own offers, so the reports that reach the
    // logic are those that the test sends.
    content.Add("quests", List{Record{{"name", name}, {"character", character}, {"requires_level", 99}}});
  }
  void Report(const char* message, const char* quest) { Send(message, Record{{"name", quest}}); }
  void SpyOnDialog() {
    // Replaces the port, so a tap records the quest's name and no dialog window comes up to stand
    // in the way of the next step.
    Int<QuestOperations>().DialogQuestShow = [this](const std::string& quest, bool) { dialogs.push_back(quest); };
  }

  std::vector<std::string> dialogs;
};

TEST_F(QuestLogicTest, ReportsDriveTheGiversMarkerTapAndEvents) {
  AddQuest("qst_test", "vampire");
  AddQuest("gen_qst_test", "vampire");
  StartFreePlay();
  SpyOnDialog();
  const auto& started = Watch("qs:qst_test");
  const auto& completed = Watch("qc:qst_test");
  // A hidden marker reads as an empty string, whatever clip it last held, so one comparison covers
  // both visibility and icon.
  const auto marker = [this] { return Find(kMark).visible() ? Find(kMark).clip() : ""; };
  // The trigger is looked up at each call, because a report may have replaced it since the last
  // tap.
  const auto tap_giver = [this] { Service<Taps>().GetTapTrigger(kGate)(); };

  Report("Event_Logic_QuestAvailable", "qst_test");
  EXPECT_EQ(marker(), "quest_icon_available");
  Report("Event_Logic_QuestStarted", "qst_test");
  EXPECT_EQ(marker(), "");
  EXPECT_EQ(started, std::vector<Value>{true});
  Report("Event_Logic_QuestReadyToComplete", "qst_test");
  EXPECT_EQ(marker(), "quest_icon_completed");
  // Dropping the state takes the marker away but leaves the tap: the giver still opens the quest's
  // dialog, and the click is still reported under the character's name.
  Report("Event_Logic_QuestStateDropped", "qst_test");
  EXPECT_EQ(marker(), "");
  tap_giver();
  EXPECT_EQ(dialogs, std::vector<std::string>{"qst_test"});
  EXPECT_EQ(Sent("Event_Logic_MapObjectClicked").back()["name"], "chr_vampire");

  // Losing availability counts as the end of the quest here: it fires the qc event and takes the
  // dialog off the giver's tap, so the second tap leaves the count of dialogs at one.
  Report("Event_Logic_QuestNotAvailable", "qst_test");
  EXPECT_EQ(completed.size(), 1u);
  tap_giver();
  EXPECT_EQ(dialogs.size(), 1u);

  // The gen_ prefix of the name selects a separate icon and a tint of its own.
  Report("Event_Logic_QuestAvailable", "gen_qst_test");
  EXPECT_EQ(marker(), "quest_icon_available_gen");
  EXPECT_EQ(Find(kMark).color(), (Color{0, 0.82, 0.99}));
  // A report on a name that the content lacks must leave the marker of the quest before it alone.
  Report("Event_Logic_QuestCompleted", "no_such_quest");
  EXPECT_EQ(marker(), "quest_icon_available_gen");
}

// Both quests belong to one character, who has one marker: the offer's icon has to win over the
// icon of the quest ready to complete.
TEST_F(QuestLogicTest, TheReplayOnlyQueuesItsEventsAndAnOfferWinsTheMarker) {
  AddQuest("qst_offered", "vampire");
  AddQuest("qst_ready", "vampire");
  AddQuest("qst_raven", "guide");
  StartFreePlay();
  SpyOnDialog();
  for (const char* quest : {"qst_offered", "qst_raven"})
    Query(DbQuery::Insert("player/quests_available", Record{{"name", quest}}));
  Query(DbQuery::Insert("player/quests_current", Record{{"name", "qst_ready"}, {"state", "QS_ReadyToComplete"}}));
  std::string heard;
  // Each handler appends the first two letters of its event, so the string spells the firing
  // order. The subscriptions are made in another order, qr, qa, qs, so the result cannot merely
  // echo them.
  for (const char* event : {"qr:qst_ready", "qa:qst_offered", "qs:qst_ready"})
    bus().AddSubscriber(event, [&heard, event] { heard.append(event, 2); });

  // Loading sets the marker at once, but its events stay queued until the next instant event,
  // whatever the name of that event. Handlers that subscribe after the load can thus still hear
  // them.
  logic().quest_states().LoadQuests();
  EXPECT_EQ(heard, "");
  EXPECT_EQ(Find(kMark).clip(), "quest_icon_available");
  // The current quest is replayed as started and then as ready, and the offer follows: qs, qr, qa.
  bus().CallInstantEventHandler("anything");
  EXPECT_EQ(heard, "qsqrqa");

  EXPECT_TRUE(dialogs.empty()) << "the raven waits for the first room";
  bus().CallInstantEventHandler("logic:room_opened");
  EXPECT_EQ(dialogs, std::vector<std::string>{"qst_raven"});
}

// Trina's marker and tap outlast a quest of hers, which the report of her next one may have come before; once she has
// none left in hand, she has nothing to give.
TEST_F(QuestLogicTest, TrinasMarkerAndTapOutlastHerQuestOnlyWhileAnotherOfHersIsInHand) {
  AddQuest("qst_trina_a", "trina");
  AddQuest("qst_trina_b", "trina");
  StartFreePlay();
  SpyOnDialog();
  std::vector<std::string> boxes;
  Int<BoxOperations>().DialogCommonShow = [&boxes](BoxKind, const std::string& subtype,
                                                   const CommonDialogParams& params,
                                                   auto...) { boxes.push_back(subtype + " " + params.character); };
  const char* mark = "spr_keymasterworkshop_chr_trina_mark";
  const auto marker = [this, mark] { return Find(mark).visible() ? Find(mark).clip() : ""; };
  const auto tap_trina = [this] { Service<Taps>().GetTapTrigger("obj_keymasterworkshop_chr_trina_gate")(); };

  // The reports overlap on purpose: the second quest is offered before the first is reported
  // completed. The completion must therefore not wipe a marker and a tap that already serve the
  // second quest.
  Report("Event_Logic_QuestReadyToComplete", "qst_trina_a");
  Query(DbQuery::Insert("player/quests_available", Record{{"name", "qst_trina_b"}}));
  Report("Event_Logic_QuestAvailable", "qst_trina_b");
  Report("Event_Logic_QuestCompleted", "qst_trina_a");
  EXPECT_EQ(marker(), "quest_icon_available");
  tap_trina();
  EXPECT_EQ(dialogs, std::vector<std::string>{"qst_trina_b"});

  // Moves the quest from the offered rows to the current ones, so that it is in hand in one table
  // at a time.
  Query(DbQuery::Delete("player/quests_available:name").Like("qst_trina_b"));
  Query(DbQuery::Insert("player/quests_current", Record{{"name", "qst_trina_b"}, {"state", "QS_ReadyToComplete"}}));
  Report("Event_Logic_QuestReadyToComplete", "qst_trina_b");
  // The row goes before the completion is reported, so that no quest of hers remains in the tables
  // when the logic handles the report.
  Query(DbQuery::DeleteAll("player/quests_current"));
  Report("Event_Logic_QuestCompleted", "qst_trina_b");
  EXPECT_EQ(marker(), "");
  tap_trina();
  EXPECT_EQ(dialogs.size(), 1u) << "the finished quest opened again";
  EXPECT_EQ(boxes, std::vector<std::string>{"noquests trina"});
}

TEST_F(QuestLogicTest, OnlyALoudCompletionDropsTheWaitingRewards) {
  StartFreePlay();
  const std::string sprite = Grant("feather", 1);
  // A silent attempt leaves the granted reward in the queue; the same call without the flag drops
  // it, and its sprite then exists. The quest need not exist for this.
  logic().quests().TryCompleteQuest("qst_any", /*silent=*/true);
  EXPECT_FALSE(Find(sprite).Exists());
  logic().quests().TryCompleteQuest("qst_any");
  EXPECT_TRUE(Find(sprite).Exists());
  EXPECT_EQ(Sent("Command_Logic_TryCompleteQuest").back()["name"], "qst_any");
}

TEST_F(QuestLogicTest, AGeneratedQuestIsItsSavedRecordWithTheLastTemplatesGiver) {
  AddQuest("gen_qst_a", "guide");
  // Two templates share one name and differ in the giver, to show that the later one decides. The
  // content quest of that name has a third giver, which must not come through.
  content.Replace("generated_quest",
                  List{Record{{"name", "gen_qst_a"}, {"character", "first"}, {"requires_level", 99}},
                       Record{{"name", "gen_qst_a"}, {"character", "last"}, {"requires_level", 99}}});
  StartFreePlay();
  Query(DbQuery::DeleteAll("player/generated_quest"));
  EXPECT_FALSE(logic().quests().GetQuestInfo("gen_qst_a")) << "a template hides the content quest of its name";

  // Task a has 2 of 2 and is complete. Task b has neither number, so its need falls back to 1 and
  // it stays open.
  const Value tasks = List{Record{{"name", "a"}, {"count", 2}, {"need_count", 2}}, Record{{"name", "b"}}};
  Query(DbQuery::Insert("player/generated_quest",
                        Record{{"name", "gen_qst_a"}, {"state", "GQS_StartedProgress"}, {"tasks", tasks}}));
  const QuestInfo quest = logic().quests().GetQuestInfo("gen_qst_a").value();
  EXPECT_EQ(quest.character, "last");
  EXPECT_EQ(quest.state, QuestState::kStartedProgress);
  EXPECT_TRUE(quest.tasks.at(0).completed);
  EXPECT_FALSE(quest.tasks.at(1).completed);
  EXPECT_EQ(quest.tasks.at(1).count_need, 1);
}

TEST_F(QuestLogicTest, ADailyQuestJoinsItsChainEntryWithProgressByNameAndBonusRewards) {
  // Neither task states a need and the coin states no count; each of these falls back to 1.
  const Value tasks = List{Record{{"name", "a"}, {"count", 3}}, Record{{"name", "b"}}};
  const Value second = Record{{"name", "dq_2"}, {"tasks", tasks}, {"reward_items", List{Record{{"name", "coin"}}}}};
  content.Replace("daily_quests", List{Record{{"name", "chain"}, {"quests", List{Record{{"name", "dq_1"}}, second}}}});
  StartFreePlay();
  Query(DbQuery::DeleteAll("player/daily_quest"));
  EXPECT_FALSE(logic().quests().GetDailyQuestInfo());

  // The saved quest number counts from zero, so 1 means dq_2. The saved tasks hold b alone: a gets
  // 0 and b gets 1 of 1, which would come out wrong if progress were matched by position.
  Value saved = Record{{"chain", "chain"},
                       {"quest", 1},
                       {"state", "DQS_Started"},
                       {"tasks", List{Record{{"name", "b"}, {"count", 1}}}},
                       {"rewards", List{Record{{"name", "wand"}, {"count", 2}}}}};
  Query(DbQuery::Insert("player/daily_quest", saved));
  const DailyQuestInfo quest = logic().quests().GetDailyQuestInfo().value();
  EXPECT_EQ(quest.name, "dq_2");
  EXPECT_EQ(quest.tasks.at(0).count_current, 0);
  EXPECT_TRUE(quest.tasks.at(1).completed);
  // The content's rewards come first and the saved ones follow: one coin, then two wands.
  EXPECT_EQ(quest.reward_items, (std::vector<ItemCount>{{"coin", 1}, {"wand", 2}}));

  // A saved name overrides the number: with the number still 1, dq_1 yields the first quest. A
  // name that is not in the chain gives no quest, rather than falling back to the number.
  EXPECT_EQ(logic().quests().GetDailyQuestInfo(saved.Set("quest_name", "dq_1")).value().name, "dq_1");
  EXPECT_FALSE(logic().quests().GetDailyQuestInfo(saved.Set("quest_name", "dq_9")));
}

}  // namespace
}  // namespace curio::test
