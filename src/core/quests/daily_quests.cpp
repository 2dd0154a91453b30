/*
 * Deals the player a chain of daily quests, counts deeds towards their tasks and pays for each
 * quest and for the finished chain. A quest goes from available to started to ready; completing it
 * makes the next one available or, after the last, the chain completed, and the chest's reward
 * then begins a rest until another deal. All of this is kept in the "player/daily_quest" record,
 * and `due_day_` is derived from it. Changes go through Write before their messages are sent, so
 * that listeners find the new state.
 */
#include "core/quests/daily_quests.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/random.h"
#include "core/economy/economy.h"
#include "core/economy/profile.h"
#include "core/economy/rewards.h"
#include "core/map/map_objects.h"
#include "core/progress.h"
#include "core/quests/task_rules.h"
#include "engine/calendar.h"
#include "engine/clock.h"

namespace curio::core {
namespace {

constexpr std::string_view kHeld = "player/daily_quest";
constexpr std::string_view kFamily = "DQS";
constexpr std::string_view kRandom = "random";

std::string StateName(QuestState state) { return QuestStateName(state, kFamily); }

int NeedOf(const Value& task) { return task["count"].Int(1); }

// The content's task of that name.
Value ContentTask(const Value& quest, std::string_view name) {
  for (const Value& task : quest["tasks"].Items()) {
    if (task["name"].TextView() == name) return task;
  }
  return {};
}

// A running count of days, so that adding to it carries over a year's end: a chain of two days
// dealt on 31 December is due on 2 January.
std::int64_t DayNumber(int year, int day_of_year) {
  return ToTimestamp({.year = year, .month = 1, .day = 1}) / kSecondsPerDay + day_of_year;
}

}  // namespace

void DailyQuests::Connect() {
  Listen("Event_Logic_DailyQuestStarted", &DailyQuests::OnStarted);
  Listen("Command_Logic_DailyQuestComplete", &DailyQuests::OnComplete);
  Listen("Command_Logic_GiveDailyQuestReward", &DailyQuests::OnGiveReward);
  Get<Progress>().Watch([this](const Deed& deed) { OnDeed(deed); });
}

void DailyQuests::Start() { RenewIfDue(); }

void DailyQuests::Tick(double /*seconds*/) {
  // Without a due day nothing is renewed. Comparing with the kept day also spares reading the
  // record at each tick.
  if (due_day_ && Today() >= *due_day_) RenewIfDue();
}

QuestState DailyQuests::State() const { return ParseQuestState(Held()["state"].TextView()); }

// An empty `chain` lets chance choose; a name limits the deal to that chain. Chains without quests
// are dropped, since the deal needs a first quest.
void DailyQuests::Deal(std::string_view chain) {
  std::vector<Value> chains = records().All("daily_quests");
  std::erase_if(chains, [&](const Value& each) {
    return each["quests"].size() == 0 || (!chain.empty() && each["name"].TextView() != chain);
  });
  // A new day brings another chain where the pack has one.
  if (chain.empty() && chains.size() > 1) {
    // Done only while several chains are left, or a pack with a single chain would have nothing to
    // deal. With two chains, the one not held is sure to come.
    std::erase_if(chains, [this](const Value& each) { return each["name"] == Held()["chain"]; });
  }
  const CalendarTime today = clock().Gmt();
  // Counted, so that what the layer remembers of one deal is not taken for the next.
  Value fields = Record{{"quest", 0},
                        {"yday", today.day_of_year},
                        {"year", today.year},
                        {"rewards", List{}},
                        {"deal", Held()["deal"].Int() + 1}};
  // With nothing to deal the player rests, and UpdateDue has the deal tried again a day later.
  if (chains.empty()) {
    Write(fields.Set("chain", "").Set("state", StateName(QuestState::kNotAvailable)).Set("tasks", List{}));
    return;
  }
  const Value& dealt = random().Pick(chains);
  Write(fields.Set("chain", dealt["name"])
            .Set("state", StateName(QuestState::kAvailable))
            .Set("tasks", FreshTasks(dealt["quests"].At(0))));
  MessageSend("Event_Logic_DailyQuestAvailable");
}

Value DailyQuests::Held() const { return records().Single(kHeld); }

Value DailyQuests::ChainOf(const Value& held) const { return records().Find("daily_quests:name", held["chain"]); }

Value DailyQuests::CurrentQuest(const Value& held) const { return ChainOf(held)["quests"].At(held["quest"].Int()); }

// Saves each task with a count of 0. A target is saved only where it is picked at random, so that
// it stays the same for the whole quest; Count reads the others from the content.
Value DailyQuests::FreshTasks(const Value& quest) const {
  Value tasks = List{};
  for (const Value& task : quest["tasks"].Items()) {
    Value saved = Record{{"name", task["name"]}, {"count", 0}};
    if (task["target"].TextView() == kRandom) saved.Set("target", PickTarget(task["type"].TextView()));
    tasks.Append(saved);
  }
  return tasks;
}

// A scene or zone that the player owns, or any of its kind while they own none.
std::string DailyQuests::PickTarget(std::string_view type) const {
  std::string kind;
  if (type == "DQTT_CompleteHo") kind = "ho";
  if (type == "DQTT_CompleteZz") kind = "zz";
  std::vector<std::string> all;
  std::vector<std::string> owned;
  for (const Value& object : records().All("map")) {
    // A type that sets no `kind` matches no object, and the target then stays "random". Objects
    // flagged `player_room` are never picked.
    if (kind.empty() || object["type"].TextView() != kind || object["player_room"].Flag()) continue;
    all.push_back(object["name"].Text());
    if (Get<MapObjects>().IsOwned(all.back())) owned.push_back(all.back());
  }
  const std::vector<std::string>& choice = owned.empty() ? all : owned;
  return choice.empty() ? std::string(kRandom) : random().Pick(choice);
}

// Fields not named keep their stored values: OnStarted writes the state alone, and the tasks stay.
// The due day comes last because it is worked out from the record just stored.
void DailyQuests::Write(const Value& fields) {
  records().PutSingle(kHeld, fields);
  core().SaveSoon();
  UpdateDue();
}

void DailyQuests::UpdateDue() {
  const Value held = Held();
  const QuestState state = ParseQuestState(held["state"].TextView());
  // A completed chain doesn't run out, so its chest waits until the player takes the reward.
  if (state == QuestState::kCompleted) {
    due_day_.reset();
    return;
  }
  // While resting the player waits a single day.
  const int days = state == QuestState::kNotAvailable ? 1 : ChainOf(held)["days"].Int(1);
  // A chain with `days` 3 dealt on day 100 is replaced from day 103 on, finished or not, unless it
  // is completed by then.
  due_day_ = DayNumber(held["year"].Int(), held["yday"].Int()) + days;
}

void DailyQuests::RenewIfDue() {
  const Value held = Held();
  // A quest that the pack doesn't have is replaced at once. Resting has no current quest either,
  // as OnGiveReward moves the index past the last one, so it is let through by its state.
  const bool playable = CurrentQuest(held).IsSet() || State() == QuestState::kNotAvailable;
  if (!held.Has("year") || !playable) return Deal();
  // At the start of the game `due_day_` is not yet set, and must be derived from the saved record
  // before it is compared.
  UpdateDue();
  if (due_day_ && Today() >= *due_day_) Deal();
}

std::int64_t DailyQuests::Today() const { return clock().Now() / kSecondsPerDay; }

void DailyQuests::OnDeed(const Deed& deed) {
  if (State() == QuestState::kStarted) Count(&deed);
}

// Items are counted as the satchel holds them, those held before the quest was accepted too; other tasks count the
// deeds done since.
void DailyQuests::Count(const Deed* deed) {
  // Without a deed, as right after acceptance, only item tasks can move.
  const Value held = Held();
  const Value quest = CurrentQuest(held);
  std::vector<Value> tasks = held["tasks"].Items();
  std::vector<std::string> completed;
  for (Value& task : tasks) {
    const Value content = ContentTask(quest, task["name"].TextView());
    const int need = NeedOf(content);
    const std::string target = task.Has("target") ? task["target"].Text() : content["target"].Text();
    // A task once met stays met, even if its items are lost later; OnComplete looks at the items
    // again.
    if (task["count"].Int() >= need) continue;
    int count = 0;
    if (content["type"].TextView() == "DQTT_GetItem") {
      // Set afresh from what is held, so it can also fall while the task is open: from 2 of 5 to 1
      // of 5 when an item goes.
      count = Get<Economy>().Count(target);
    } else if (deed != nullptr && DeedCountsFor(*deed, content["type"].TextView(), target)) {
      count = task["count"].Int() + deed->count;
    } else {
      continue;
    }
    // Capped at the need: with 2 of 3 done, a deed that counts 4 stores 3.
    task.Set("count", std::min(count, need));
    if (count >= need) completed.push_back(task["name"].Text());
  }
  if (completed.empty()) {
    // Most deeds concern no task, and writing only on a change spares a save for each of them.
    if (tasks != held["tasks"].Items()) Write(Record{{"tasks", tasks}});
    return;
  }
  const bool ready = std::ranges::all_of(tasks, [&quest](const Value& task) {
    return task["count"].Int() >= NeedOf(ContentTask(quest, task["name"].TextView()));
  });
  Value fields = Record{{"tasks", tasks}};
  // Stored in the same write as the tasks, before the messages, so that a listener that completes
  // the quest at once finds it ready.
  if (ready) fields.Set("state", StateName(QuestState::kReadyToComplete));
  Write(fields);
  for (const std::string& task : completed)
    MessageSend("Event_Logic_DailyQuestTaskCompleted", Record{{"task_name", task}});
  if (ready) MessageSend("Event_Logic_DailyQuestCompleted");
}

void DailyQuests::OnStarted() {
  const int unlock = records().Setting("daily_quests_unlock_level").Int();
  if (State() != QuestState::kAvailable || Get<Profile>().Level() < unlock) return;
  Write(Record{{"state", StateName(QuestState::kStarted)}});
  // Items held already may fulfil tasks, or the whole quest, at this moment.
  Count(nullptr);
}

bool DailyQuests::FinishTasks(std::string_view quest_name) {
  const Value held = Held();
  const Value quest = CurrentQuest(held);
  // Does nothing unless the named quest is the current one, in a state that IsCurrent accepts.
  if (quest["name"].TextView() != quest_name || !IsCurrent(State())) return false;
  std::vector<Value> tasks = held["tasks"].Items();
  std::vector<std::string> completed;
  for (Value& task : tasks) {
    const int need = NeedOf(ContentTask(quest, task["name"].TextView()));
    // Only tasks that were still short are announced, so that none is reported as completed twice.
    if (task["count"].Int() < need) completed.push_back(task["name"].Text());
    task.Set("count", need);
  }
  Write(Record{{"tasks", tasks}, {"state", StateName(QuestState::kReadyToComplete)}});
  for (const std::string& task : completed)
    MessageSend("Event_Logic_DailyQuestTaskCompleted", Record{{"task_name", task}});
  return true;
}

void DailyQuests::OnComplete() {
  if (State() != QuestState::kReadyToComplete) return;
  const Value held = Held();
  const Value quest = CurrentQuest(held);
  // Items are shown, not handed over: the player must still hold them.
  for (const Value& task : quest["tasks"].Items()) {
    if (task["type"].TextView() == "DQTT_GetItem" && Get<Economy>().Count(task["target"].TextView()) < NeedOf(task))
      return;
  }
  // Both lists are read before the write below, which empties the held `rewards` when another
  // quest follows.
  std::vector<ItemCount> rewards = ParseItemCounts(quest["reward_items"]);
  for (const ItemCount& bonus : ParseItemCounts(held["rewards"])) rewards.push_back(bonus);

  const int next = held["quest"].Int() + 1;
  // In a chain of three quests the last has index 2; index 3 finds nothing, and the chain is
  // completed.
  const Value next_quest = ChainOf(held)["quests"].At(next);
  if (next_quest.IsSet()) {
    Write(Record{{"quest", next},
                 {"state", StateName(QuestState::kAvailable)},
                 {"tasks", FreshTasks(next_quest)},
                 {"rewards", List{}}});
  } else {
    Write(Record{{"state", StateName(QuestState::kCompleted)}});
  }
  // Granted after the state has moved on, so that a completion asked for during the grant finds no
  // quest ready and pays nothing more.
  Get<Rewards>().Grant(rewards, "");
  if (next_quest.IsSet()) MessageSend("Event_Logic_DailyQuestAvailable");
}

void DailyQuests::OnGiveReward() {
  if (State() != QuestState::kCompleted) return;
  const Value held = Held();
  // The chest belongs to the chain, not to its last quest.
  const Value chest = records().Find("daily_quest_reward:name", ChainOf(held)["reward"]);
  const CalendarTime today = clock().Gmt();
  // Today's date replaces that of the deal, so the rest is counted from the taking of the reward:
  // taken on day 100, the next chain comes on day 101, whatever the `days` of the old one. The
  // chain's name stays in the record, which lets Deal pass it over.
  Write(Record{{"quest", ChainOf(held)["quests"].size()},
               {"state", StateName(QuestState::kNotAvailable)},
               {"tasks", List{}},
               {"rewards", List{}},
               {"yday", today.day_of_year},
               {"year", today.year}});
  Get<Rewards>().Grant(ParseItemCounts(chest["rewards"]), "");
  // The ring follows the record: now to no quest, and the time left until the next chain.
  MessageSend("Event_Logic_DailyQuestAvailable");
}

}  // namespace curio::core
