#include "core/quests/quest_log.h"

#include <algorithm>

#include "core/collections/sets.h"
#include "core/economy/economy.h"
#include "core/economy/profile.h"
#include "core/map/map_objects.h"
#include "core/quests/task_rules.h"
#include "core/scenes/zones.h"

namespace curio::core {
namespace {
constexpr std::string_view kAvailable = "player/quests_available:name";
constexpr std::string_view kCurrent = "player/quests_current:name";
constexpr std::string_view kCompleted = "player/quests_completed:name";
constexpr std::string_view kOwnRooms = "player/rooms_own:name";

void Judge(std::vector<QuestTaskInfo>& tasks) {
  for (QuestTaskInfo& task : tasks) task.completed = task.count_current >= task.count_need;
  LockWaitingTasks(tasks);
}

bool HasFollower(const QuestTaskInfo& task, const std::vector<QuestTaskInfo>& tasks) {
  return std::any_of(tasks.begin(), tasks.end(), [&task](const auto& other) { return other.previous == task.name; });
}

// How many of the item the quest takes as it is handed in.
int Takes(const QuestRule& quest, std::string_view item) {
  int taken = 0;
  for (const Value& action : quest.on_complete.Items()) {
    if (action["action"].TextView() == "take_item" && action["name"].TextView() == item)
      taken += action["count"].Int(1);
  }
  return taken;
}

bool AsksFor(const QuestRule& quest, std::string_view item) {
  return std::any_of(quest.tasks.begin(), quest.tasks.end(),
                     [item](const auto& task) { return task.type == "QTT_GetItem" && task.target == item; });
}
}  // namespace

QuestState QuestLog::State(std::string_view quest) const {
  // The layer adds names to the completed list by itself, so that list overrules the others.
  if (IsCompleted(quest)) return QuestState::kCompleted;
  if (records().Find(kAvailable, quest).IsSet()) return QuestState::kAvailable;
  return ParseQuestState(records().Find(kCurrent, quest)["state"].TextView());
}

bool QuestLog::IsCompleted(std::string_view quest) const { return records().Find(kCompleted, quest).IsSet(); }

bool QuestLog::AreMet(const Prerequisites& prerequisites) const {
  for (const std::string& quest : prerequisites.completed) {
    if (!IsCompleted(quest)) return false;
  }
  for (const std::string& quest : prerequisites.started) {
    if (!IsCompleted(quest) && !IsCurrent(State(quest))) return false;
  }
  return Get<Profile>().Level() >= prerequisites.level && !IsOvertaken(prerequisites);
}

bool QuestLog::IsOvertaken(const Prerequisites& prerequisites) const {
  return std::any_of(prerequisites.until.begin(), prerequisites.until.end(),
                     [this](const std::string& quest) { return IsCompleted(quest); });
}

void QuestLog::Store(std::string_view quest, QuestState state, const std::vector<QuestTaskInfo>& tasks) {
  records().Remove(kAvailable, quest);
  if (IsCurrent(state)) {
    Value counts = List{};
    for (const QuestTaskInfo& task : tasks) counts.Append(Record{{"name", task.name}, {"count", task.count_current}});
    records().Put(kCurrent, quest, Record{{"state", QuestStateName(state)}, {"tasks", counts}});
    return;
  }
  records().Remove(kCurrent, quest);
  if (state == QuestState::kNotAvailable) return;
  records().Put(state == QuestState::kAvailable ? kAvailable : kCompleted, quest, Record{{"name", quest}});
}

std::vector<QuestTaskInfo> QuestLog::SavedTasks(const QuestRule& quest) const {
  const Value saved = records().Find(kCurrent, quest.name)["tasks"];
  std::vector<QuestTaskInfo> tasks = quest.tasks;
  // By name, since the pack may have changed its tasks under a saved game.
  for (QuestTaskInfo& task : tasks) {
    for (const Value& count : saved.Items()) {
      if (count["name"].TextView() == task.name) task.count_current = count["count"].Int();
    }
  }
  Judge(tasks);
  return tasks;
}

std::vector<QuestTaskInfo> QuestLog::MeasuredTasks(const QuestRule& quest, std::span<const QuestRule> pack) const {
  std::vector<QuestTaskInfo> tasks = SavedTasks(quest);
  for (QuestTaskInfo& task : tasks) {
    // "Find the key" stays done while "use the key" takes it away.
    if (task.completed && HasFollower(task, tasks)) continue;
    if (const std::optional<int> measured = Measure(task, quest, pack))
      task.count_current = std::min(*measured, task.count_need);
  }
  Judge(tasks);
  return tasks;
}

int QuestLog::HandedIn(std::string_view item, std::span<const QuestRule> pack) const {
  int handed = 0;
  for (const QuestRule& other : pack) {
    if (IsCompleted(other.name) && AsksFor(other, item)) handed += Takes(other, item);
  }
  return handed;
}

// A deed that is done once for good counts however long before the quest it was done: a zone opened, a part placed, a
// set used. So does an item that another quest took as its due, for a quest that only asks to see it
// made; one that takes the item needs it in hand.
std::optional<int> QuestLog::Measure(const QuestTaskInfo& task, const QuestRule& quest,
                                     std::span<const QuestRule> pack) const {
  const std::string& type = task.type;
  if (type == "QTT_GetItem") {
    const int held = Get<Economy>().Count(task.target);
    if (held >= task.count_need || Takes(quest, task.target) > 0) return held;
    return held + HandedIn(task.target, pack);
  }
  if (type == "QTT_GetGold") return Get<Economy>().Count("coin");
  if (type == "QTT_GetDiamonds") return Get<Economy>().Count("diamond");
  if (type == "QTT_GetLevel") return Get<Profile>().Level();
  if (type == "QTT_UnlockBuilding") return Get<MapObjects>().IsOwned(task.target) ? 1 : 0;
  if (type == "QTT_UnlockRoom") return records().Find(kOwnRooms, task.target).IsSet() ? 1 : 0;
  if (type == "QTT_OpenRoomChest") {
    const Value room = records().Find(kOwnRooms, task.target);
    return room.IsSet() && room["chest"].TextView().empty() ? 1 : 0;
  }
  if (type == "QTT_CompleteQuest" || type == "QTT_CompleteQuestList") {
    const std::vector<std::string> quests = Split(task.target, '-');
    return std::count_if(quests.begin(), quests.end(), [this](const std::string& quest) { return IsCompleted(quest); });
  }
  // A player who stands in the room need not leave it and come back. An earlier visit does not count: a room is entered
  // again as often as asked, and a lesson that waits for the next visit shows its tip there.
  if (type == "QTT_EnterLocation" && !task.locked && task.target == Get<MapObjects>().CurrentRoom())
    return std::max(task.count_current, 1);
  if (!CountsFromState(type, task.target)) return std::nullopt;
  if (type == "QTT_CompleteZZ") return std::max(task.count_current, Get<Zones>().Completions(task.target));
  if (type == "QTT_PlaceMTGPart") return std::max(task.count_current, Get<Sets>().PlacedCount(task.target));
  if (type == "QTT_UseMTG" && Get<Sets>().IsUsed(task.target)) return std::max(task.count_current, 1);
  return std::nullopt;
}

}  // namespace curio::core
