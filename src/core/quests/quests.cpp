/*
 * Drives the pack's quests from offer to completion. Deeds, confirmations and actions each enter
 * through Transact, which runs the one change asked for and then advances the quests until none
 * can move. QuestLog holds the states and counts, so the code here reads them again after actions
 * or events that may have changed them. Begin and Finish are reached only inside a transaction,
 * because what they set off can call back into this class.
 */
#include "core/quests/quests.h"

#include <algorithm>
#include <utility>

#include "core/actions.h"
#include "core/economy/rewards.h"
#include "core/progress.h"
#include "core/quests/quest_log.h"
#include "core/quests/task_rules.h"

namespace curio::core {
namespace {

// A quest without tasks is ready at once, as 0 of 0 are done, except a hidden one that does not
// complete itself: that stays started until something completes it. With three tasks, one done
// gives kStartedProgress and three give kReadyToComplete.
QuestState StateByTasks(const QuestRule& quest, const std::vector<QuestTaskInfo>& tasks) {
  if (tasks.empty() && quest.hidden && !quest.auto_complete) return QuestState::kStarted;
  const auto done = std::count_if(tasks.begin(), tasks.end(), [](const auto& task) { return task.completed; });
  if (done == std::ssize(tasks)) return QuestState::kReadyToComplete;
  return done > 0 ? QuestState::kStartedProgress : QuestState::kStarted;
}

}  // namespace

void Quests::Connect() {
  Listen("Event_Logic_QuestStartConfirmed", &Quests::OnStartConfirmed);
  Listen("Event_Logic_QuestCompleteConfirmed", &Quests::OnCompleteConfirmed);
  Listen("Command_Logic_TryCompleteQuest", &Quests::OnTryCompleteQuest);
  Answer("Request_Logic_GetOfferedQuestTasks", &Quests::OnGetOfferedQuestTasks);
  Get<Progress>().Watch([this](const Deed& deed) { OnDeed(deed); });
  Get<Actions>().Define("complete_quest", [this](const Value& action) { Complete(action["name"].Text()); });
}

// The rules must be loaded before the transaction, whose closing loop goes through them. That loop
// also makes the first offers of a new game.
void Quests::Start() {
  for (const Value& quest : records().All("quests")) rules_.push_back(ParseQuestRule(quest));
  Transact([this] {
    // The layer reads saved tasks by position, so they follow the pack's order, which may have changed.
    for (const QuestRule& quest : rules_) {
      if (const QuestState state = State(quest.name); IsCurrent(state))
        log().Store(quest.name, state, log().SavedTasks(quest));
    }
  });
}

QuestState Quests::State(std::string_view quest) const { return log().State(quest); }

void Quests::Accept(std::string_view quest) {
  const QuestRule* rule = FindRule(quest);
  if (rule && State(quest) == QuestState::kAvailable) Transact([this, rule] { Begin(*rule); });
}

// Asks only that the quest is not completed yet: the "complete_quest" action can finish one that
// was never accepted or offered. Callers that need it earned check that first.
void Quests::Complete(std::string_view quest) {
  const QuestRule* rule = FindRule(quest);
  if (rule && !log().IsCompleted(quest)) Transact([this, rule] { Finish(*rule); });
}

QuestLog& Quests::log() const { return Get<QuestLog>(); }

const QuestRule* Quests::FindRule(std::string_view quest) const {
  const auto rule =
      std::find_if(rules_.begin(), rules_.end(), [quest](const auto& each) { return each.name == quest; });
  return rule == rules_.end() ? nullptr : &*rule;
}

void Quests::OnDeed(const Deed& deed) {
  Transact([this, &deed] {
    for (const QuestRule& quest : rules_) {
      if (!IsCurrent(State(quest.name))) continue;
      std::vector<QuestTaskInfo> tasks = log().SavedTasks(quest);
      bool counted = false;
      for (QuestTaskInfo& task : tasks) {
        // The locks are those set when the tasks were loaded and are not renewed in this loop, so
        // one deed cannot finish a task and also count for the task that waited for it.
        if (task.locked || task.completed || !DeedCountsFor(deed, task.type, task.target)) continue;
        task.count_current = std::min(task.count_current + deed.count, task.count_need);
        task.completed = task.count_current == task.count_need;
        counted = true;
      }
      if (counted) UpdateTasks(quest, tasks);
    }
  });
}

void Quests::OnStartConfirmed(const Value& params) { Accept(params["name"].Text()); }

void Quests::OnCompleteConfirmed(const Value& params) {
  const std::string quest = params["name"].Text();
  // Complete would finish the quest from any open state, so the check for readiness has to be made
  // here.
  if (State(quest) == QuestState::kReadyToComplete) Complete(quest);
}

// Tutorials ask early and twice, and their word is enough for a hidden quest. Any other must have been earned.
void Quests::OnTryCompleteQuest(const Value& params) {
  const QuestRule* quest = FindRule(params["name"].TextView());
  if (!quest || !IsCurrent(State(quest->name))) return;
  if (quest->hidden || StateByTasks(*quest, log().MeasuredTasks(*quest, rules_)) == QuestState::kReadyToComplete)
    Complete(quest->name);
}

// What the quest's tasks will count as soon as it is accepted, so that its offer does not ask again for what was done.
Value Quests::OnGetOfferedQuestTasks(const Value& params) {
  const QuestRule* quest = FindRule(params["name"].TextView());
  if (!quest || State(quest->name) != QuestState::kAvailable) return Refused();
  Value tasks = List{};
  // Only measured, not stored: the quest stays on offer and its saved counts are untouched.
  for (const QuestTaskInfo& task : log().MeasuredTasks(*quest, rules_))
    tasks.Append(Record{{"name", task.name}, {"count", task.count_current}});
  return Accepted().Set("tasks", tasks);
}

// Only the outermost call settles the quests. A step that comes from inside another, such as the
// deed that Finish reports, does its own change and leaves the rest to the loop already running.
// The loop ends after a full pass in which nothing moved, so Advance must return true only for a
// real change.
void Quests::Transact(const Action& step) {
  const bool nested = std::exchange(in_step_, true);
  step();
  if (nested) return;

  // Each quest goes as far as it can before the next is looked at; whatever moved may have opened an earlier one.
  for (bool moved = true; moved;) {
    moved = false;
    for (const QuestRule& quest : rules_) {
      while (Advance(quest)) moved = true;
    }
  }
  in_step_ = false;
}

// Takes one step at most. Withdrawal is tested before completion, so a quest that is both
// overtaken and ready is withdrawn without its reward.
bool Quests::Advance(const QuestRule& quest) {
  const QuestState state = State(quest.name);
  if (state == QuestState::kCompleted) return false;

  if (state == QuestState::kNotAvailable) {
    // AreMet also refuses an overtaken quest. Without that, a withdrawn quest would be offered and
    // withdrawn again without end.
    if (!log().AreMet(quest.prerequisites)) return false;
    Offer(quest);
  } else if (log().IsOvertaken(quest.prerequisites)) {
    Withdraw(quest);
  } else if (state == QuestState::kReadyToComplete && quest.auto_complete) {
    Finish(quest);
  } else {
    // An available quest stops here and waits for Accept.
    return IsCurrent(state) && UpdateTasks(quest, log().MeasuredTasks(quest, rules_));
  }
  return true;
}

// Both lists come from the same rule in the same order, so they are compared by index. Counts can
// also fall: a ready quest that needs 3 of an item drops back when the player spends one and holds
// 2. When nothing differs, nothing is written or announced.
bool Quests::UpdateTasks(const QuestRule& quest, const std::vector<QuestTaskInfo>& tasks) {
  const std::vector<QuestTaskInfo> before = log().SavedTasks(quest);
  const QuestState old_state = State(quest.name);
  const QuestState state = StateByTasks(quest, tasks);
  bool changed = state != old_state;
  bool task_completed = false;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    changed |= tasks[i].count_current != before[i].count_current;
    task_completed |= tasks[i].completed && !before[i].completed;
  }
  if (!changed) return false;

  log().Store(quest.name, state, tasks);
  if (task_completed) Announce("Event_Logic_QuestTaskCompleted", quest);
  // A listener to the event above may already have moved the quest on, and then the news below
  // would be out of date.
  if (state == old_state || State(quest.name) != state) return true;
  if (state == QuestState::kReadyToComplete) Announce("Event_Logic_QuestReadyToComplete", quest);
  if (old_state == QuestState::kReadyToComplete) Announce("Event_Logic_QuestStateDropped", quest);
  return true;
}

// Actions run before the quest's event throughout, since its tutorial hooks the gates and buttons that they bring.
void Quests::Offer(const QuestRule& quest) {
  log().Store(quest.name, QuestState::kAvailable);
  Get<Actions>().Run(quest.on_available);
  // The actions may have completed this very quest, which must then be neither started nor
  // announced.
  if (State(quest.name) != QuestState::kAvailable) return;
  if (quest.auto_start) return Begin(quest);
  Announce("Event_Logic_QuestAvailable", quest);
}

void Quests::Begin(const QuestRule& quest) {
  // Stores the tasks with the rule's own counts; what the player did earlier is added when Advance
  // next measures them.
  log().Store(quest.name, QuestState::kStarted, quest.tasks);
  Get<Actions>().Run(quest.on_start);
  core().SaveSoon();
  if (IsCurrent(State(quest.name))) Announce("Event_Logic_QuestStarted", quest);
}

void Quests::Finish(const QuestRule& quest) {
  // Marked completed before the actions and the reward, so that a nested Complete of the same
  // quest finds it done and does not pay twice.
  log().Store(quest.name, QuestState::kCompleted);
  Get<Actions>().Run(quest.on_complete);
  Get<Rewards>().Grant(quest.reward, quest.giver);
  core().SaveSoon();
  Announce("Event_Logic_QuestCompleted", quest);
  Get<Progress>().Report({DeedKind::kCompleteQuest, quest.name});
}

void Quests::Withdraw(const QuestRule& quest) {
  // This takes the quest off the current list too, so the counts saved there are lost.
  log().Store(quest.name, QuestState::kNotAvailable);
  Announce("Event_Logic_QuestNotAvailable", quest);
}

void Quests::Announce(std::string_view event, const QuestRule& quest) const {
  MessageSend(event, Record{{"name", quest.name}});
}

}  // namespace curio::core
