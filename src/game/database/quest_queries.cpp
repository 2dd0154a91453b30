/*
 * Combines the content's quests with the player's progress and keeps the list of completed ones. A
 * quest's state follows from the list that holds its name, and only current quests bring saved
 * task counts; for others the counts come from the items the player holds. The completed list also
 * serves other query families, which add names of their own to it.
 */
#include "game/database/quest_queries.h"

#include "engine/documents/db_query.h"
#include "game/database/item_queries.h"

namespace curio {
namespace {

SavedQuest ParseSaved(const Value& saved) {
  return {saved["name"].Text(), ParseQuestState(saved["state"].TextView()), saved[kItemNumberField].Int()};
}

}  // namespace

std::vector<SavedQuest> QuestQueries::GetQuests(QuestList list) const {
  if (list == QuestList::kCurrent) return Each(All("player/quests_current"), ParseSaved);

  // Membership in these two lists decides the state, so whatever state the entry itself carries is
  // overwritten. Current quests keep their saved one.
  const bool available = list == QuestList::kAvailable;
  auto quests = Each(All(available ? "player/quests_available" : "player/quests_completed"), ParseSaved);
  for (SavedQuest& quest : quests) quest.state = available ? QuestState::kAvailable : QuestState::kCompleted;
  return quests;
}

std::vector<SavedQuest> QuestQueries::GetGenerationQuests() const {
  return Each(All("player/generated_quest"), ParseSaved);
}

std::vector<std::string> QuestQueries::GetAllQuests() const {
  return Run(DbQuery::FindAll("quests").Select("name")).Texts();
}

std::optional<QuestInfo> QuestQueries::GetQuestInfo(std::string_view name) const {
  const Value content = Lookup("quests:name", name);
  if (content.IsNothing()) return std::nullopt;

  QuestInfo quest;
  quest.name = name;
  quest.character = content["character"].Text();
  quest.character_res_idx = content["character_res_idx"].Text();
  if (content.Has("reward")) quest.reward = RewardWithIcons(content["reward"]);

  // Filled only in the last branch, so for an available or completed quest it stays empty and the
  // task loop below uses held counts.
  Value saved;
  // The order settles a name found in several lists: available wins over completed, and completed
  // over current.
  if (Lookup("player/quests_available:name", name, "name").IsSet()) {
    quest.state = QuestState::kAvailable;
  } else if (CheckQuestCompleted(name)) {
    quest.state = QuestState::kCompleted;
  } else {
    saved = Lookup("player/quests_current:name", name);
    quest.state = ParseQuestState(saved["state"].TextView());
  }

  quest.tasks = Each(content["tasks"].Items(), ParseQuestTask);
  // Saved tasks are matched to the content's by index, not by name, so reordering a quest's tasks
  // in the content would attach saved counts to the wrong ones.
  for (std::size_t i = 0; i < quest.tasks.size(); ++i) {
    QuestTaskInfo& task = quest.tasks[i];
    // A save may be older than the task, and then has no count for it.
    const std::optional<int> reached = saved["tasks"].At(i)["count"].AsInt();
    task.count_current = saved.Has("tasks") ? reached.value_or(0) : HeldCount(task);
    // Only a saved count can complete a task. With 3 needed, a saved 3 completes it and a saved 2
    // does not; 5 merely held shows as 5 but leaves it open.
    task.completed = reached && *reached >= task.count_need;
  }
  // Comes last, when each task has its count and completed flag.
  LockWaitingTasks(quest.tasks);
  return quest;
}

bool QuestQueries::CheckQuestCompleted(std::string_view name) const {
  return Lookup("player/quests_completed:name", name, "name").IsSet();
}

void QuestQueries::CreateQuestsCompleted(std::string_view name) {
  Run(DbQuery::Insert("player/quests_completed", Record{{"name", name}}));
}

void QuestQueries::SetQuestStateCompleted(std::string_view name) {
  // The check and the insert are separate queries; the check is what keeps a name from being added
  // twice.
  if (!CheckQuestCompleted(name)) CreateQuestsCompleted(name);
}

int QuestQueries::HeldCount(const QuestTaskInfo& task) const {
  const ItemQueries items(engine());
  if (task.type == "QTT_GetItem") return items.GetItemCount(task.target);
  if (task.type == "QTT_GetGold") return items.GetItemCount("coin");
  if (task.type == "QTT_GetDiamonds") return items.GetItemCount("diamond");
  return 0;
}

QuestReward QuestQueries::RewardWithIcons(const Value& reward) const {
  QuestReward parsed = ParseQuestReward(reward);
  // An item without a picture gets an empty string.
  for (QuestRewardItem& item : parsed.items) item.res = ItemQueries(engine()).GetItemRes(item.name).value_or("");
  return parsed;
}

}  // namespace curio
