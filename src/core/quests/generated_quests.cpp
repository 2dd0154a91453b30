/*
 * Keeps one errand going for the player: a pattern drawn at random becomes the held record, deeds
 * move its counts on, and handing it in pays the reward. All progress lives in that record, and
 * the handlers read the state from it, so a request that comes in the wrong state is refused. A
 * hand-in, a new level or another completed quest leads back to the offer, which does nothing
 * while an errand is still open.
 */
#include "core/quests/generated_quests.h"

#include <algorithm>

#include "base/random.h"
#include "core/economy/profile.h"
#include "core/economy/rewards.h"
#include "core/progress.h"
#include "core/quests/quest_log.h"
#include "core/quests/quests.h"
#include "core/quests/task_rules.h"

namespace curio::core {
namespace {

constexpr std::string_view kFirstErrandLesson = "first_gen_quest";
constexpr std::string_view kHeld = "player/generated_quest";
constexpr std::string_view kHeldByName = "player/generated_quest:name";

// The generated-quest dialog reads the reward as a list, with the coins first.
Value RewardRows(const QuestReward& reward) {
  Value rows = List{Record{{"item", "coin"}, {"count", reward.gold}}};
  for (const QuestRewardItem& item : reward.items) rows.Append(Record{{"item", item.name}, {"count", item.count}});
  return rows;
}

// The pattern's count is the goal, so it is saved as need_count before count is reset: a task with
// count 5 starts at 0 of 5, and one without a count needs 1.
Value MakeQuest(const Value& pattern) {
  Value tasks = List{};
  for (Value task : pattern["tasks"].Items()) {
    task.Set("need_count", task["count"].Int(1));
    tasks.Append(task.Set("count", 0));
  }
  // "reward" stays in the pack's form, which OnGetReward parses again to pay it; "rewards" is the
  // same laid out for the dialog.
  return Record{{"state", QuestStateName(QuestState::kAvailable, "GQS")},
                {"tasks", tasks},
                {"texts", pattern["texts"]},
                {"reward", pattern["reward"]},
                {"rewards", RewardRows(ParseQuestReward(pattern["reward"]))}};
}

bool IsDone(const Value& task) { return task["count"].Int() >= task["need_count"].Int(1); }
}  // namespace

void GeneratedQuests::Connect() {
  Answer("Request_Logic_GeneratedQuestStart", &GeneratedQuests::OnStart);
  Answer("Request_Logic_GeneratedQuestGetReward", &GeneratedQuests::OnGetReward);
  // Quests hears these two events as well, so the handlers compare the name before they act.
  Listen("Event_Logic_QuestStartConfirmed", &GeneratedQuests::OnStartConfirmed);
  Listen("Event_Logic_QuestCompleteConfirmed", &GeneratedQuests::OnCompleteConfirmed);
  Get<Progress>().Watch([this](const Deed& deed) { OnDeed(deed); });
}

void GeneratedQuests::Start() { OfferIfDue(); }

Value GeneratedQuests::Held() const { return records().Single(kHeld); }

QuestState GeneratedQuests::HeldState() const { return ParseQuestState(Held()["state"].TextView()); }

bool GeneratedQuests::IsHeld(const Value& params) const { return params["name"] == Held()["name"]; }

void GeneratedQuests::SetState(QuestState state) {
  records().PutSingle(kHeld, Record{{"state", QuestStateName(state, "GQS")}});
  core().SaveSoon();
}

void GeneratedQuests::Announce(std::string_view quest_event, std::string_view widget_event) const {
  const Value params = Record{{"name", Held()["name"]}};
  MessageSend(quest_event, params);
  if (!widget_event.empty()) MessageSend(widget_event, params);
}

void GeneratedQuests::OfferIfDue() {
  if (HeldState() == QuestState::kAvailable || IsCurrent(HeldState())) return;
  // The level must be past the unlock level: with 5, offers begin at level 6.
  if (Get<Profile>().Level() <= records().Find("generated_quest:type", "unlock_level")["value"].Int()) return;

  std::vector<Value> patterns = records().All("generated_quest");
  // An errand turns ready only at the moment one of its tasks is completed, so one without tasks
  // could never be handed in.
  std::erase_if(patterns, [this](const Value& pattern) {
    return pattern["tasks"].size() == 0 || !Get<QuestLog>().AreMet(ParsePrerequisites(pattern));
  });
  if (patterns.empty()) return;

  const Value& pattern = random().Pick(patterns);
  // Records are keyed by name, so the old errand would stay beside the new one if it were not
  // removed first.
  if (Held().IsSet()) records().Remove(kHeldByName, Held()["name"]);
  records().Put(kHeldByName, pattern["name"], MakeQuest(pattern));
  Announce("Event_Logic_QuestAvailable", "Event_Logic_GeneratedQuestAvailable");
}

void GeneratedQuests::OnDeed(const Deed& deed) {
  // Either deed may open an offer, by level or by prerequisites; neither goes on to the task
  // counts below.
  if (deed.kind == DeedKind::kReachLevel || deed.kind == DeedKind::kCompleteQuest) return OfferIfDue();
  if (!IsCurrent(HeldState())) return;

  std::vector<Value> tasks = Held()["tasks"].Items();
  bool task_completed = false;
  for (Value& task : tasks) {
    if (IsDone(task) || !DeedCountsFor(deed, task["type"].TextView(), task["target"].TextView())) continue;
    // Capped at the goal: 3 of 5 and a deed of 4 gives 5, not 7.
    task.Set("count", std::min(task["count"].Int() + deed.count, task["need_count"].Int(1)));
    task_completed |= IsDone(task);
  }
  records().PutSingle(kHeld, Record{{"tasks", tasks}});
  if (!task_completed) return;

  const bool ready = std::all_of(tasks.begin(), tasks.end(), IsDone);
  SetState(ready ? QuestState::kReadyToComplete : QuestState::kStartedProgress);
  Announce("Event_Logic_QuestTaskCompleted", "Event_Logic_GeneratedQuestTaskCompleted");
  if (ready) Announce("Event_Logic_QuestReadyToComplete", "Event_Logic_GeneratedQuestCompleted");
}

Value GeneratedQuests::OnStart() {
  if (HeldState() != QuestState::kAvailable) return Refused();
  SetState(QuestState::kStarted);
  Announce("Event_Logic_QuestStarted");
  // The lesson of the first errand waits for it to stand on the quests panel.
  Get<Quests>().Accept(kFirstErrandLesson);
  return Accepted();
}

// The state moves first, so a second request is refused and cannot be paid again. The reward is
// read after that write, which relies on SetState leaving the record's other fields as they were.
Value GeneratedQuests::OnGetReward() {
  if (HeldState() != QuestState::kReadyToComplete) return Refused();
  SetState(QuestState::kCompleted);
  Get<Rewards>().Grant(ParseQuestReward(Held()["reward"]), "");
  Announce("Event_Logic_QuestCompleted");
  OfferIfDue();
  return Accepted();
}

void GeneratedQuests::OnStartConfirmed(const Value& params) {
  if (IsHeld(params)) OnStart();
}

void GeneratedQuests::OnCompleteConfirmed(const Value& params) {
  if (IsHeld(params)) OnGetReward();
}

}  // namespace curio::core
