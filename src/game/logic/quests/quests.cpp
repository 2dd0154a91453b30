#include "game/logic/quests/quests.h"

#include <algorithm>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/database/quest_queries.h"
#include "game/ui/window_queue.h"

namespace curio {
namespace {

constexpr std::size_t kDailyTasksWithProgress = 3;

void SetProgress(QuestTaskInfo& task, int count) {
  task.count_current = count;
  task.completed = count >= task.count_need;
}

const Value& FindByName(const Value& list, std::string_view name) {
  const auto& items = list.Items();
  const auto found =
      std::find_if(items.begin(), items.end(), [name](auto& item) { return item["name"].Text() == name; });
  return list.At(found - items.begin());
}

std::optional<DailyQuestInfo> JoinDailyQuest(const Value& content, const Value& saved) {
  if (content.IsNothing()) return std::nullopt;
  DailyQuestInfo quest{.name = content["name"].Text(),
                       .chain = saved["chain"].Text(),
                       .character = content["character"].Text(),
                       .character_res_idx = content["character_res_idx"].Text(),
                       .state = ParseQuestState(saved["state"].TextView()),
                       .reward_items = ParseItemCounts(content["reward_items"])};
  for (const Value& content_task : content["tasks"].Items()) {
    QuestTaskInfo& task = quest.tasks.emplace_back(ParseQuestTask(content_task));
    const std::optional<int> count = FindByName(saved["tasks"], task.name)["count"].AsInt();
    if (count && quest.tasks.size() <= kDailyTasksWithProgress) SetProgress(task, *count);
  }
  for (const ItemCount& bonus : ParseItemCounts(saved["rewards"])) quest.reward_items.push_back(bonus);
  return quest;
}

}  // namespace

std::optional<QuestInfo> Quests::GetQuestInfo(std::string_view quest) {
  if (IsQuestGenerated(quest)) return GetGenerationQuestInfo(quest);
  std::optional<QuestInfo> info = database().quests().GetQuestInfo(quest);
  if (info && info->state == QuestState::kAvailable) CountOffered(*info);
  return info;
}

// A quest on offer counts the items that the player holds, as many as they are. The saved lists hold no counts for it,
// and the items held tell only of the tasks that ask for items: the core adds what was done for good before the quest,
// as it will count it once the quest is accepted, a deed or an item that another quest took as its due. Still nothing
// is completed.
void Quests::CountOffered(QuestInfo& quest) {
  const Value answer = MessageSend("Request_Logic_GetOfferedQuestTasks", Record{{"name", quest.name}});
  if (!answer["result"].Flag()) return;
  for (QuestTaskInfo& task : quest.tasks) {
    if (const std::optional<int> count = FindByName(answer["tasks"], task.name)["count"].AsInt())
      task.count_current = std::max(task.count_current, *count);
  }
}

QuestState Quests::GetQuestState(std::string_view quest) {
  const std::optional<QuestInfo> info = GetQuestInfo(quest);
  return info ? info->state : QuestState::kNotAvailable;
}

bool Quests::IsQuestGenerated(std::string_view quest) { return FindTemplate(quest) != nullptr; }

std::optional<GeneratedQuestInfo> Quests::GetGenerationQuestInfo(std::string_view name) {
  const Value saved = documents().Run(DbQuery::Find("player/generated_quest:name").Like(name)).result;
  if (saved.IsNothing()) return std::nullopt;

  GeneratedQuestInfo quest;
  quest.name = name;
  quest.state = ParseQuestState(saved["state"].TextView());
  quest.texts = saved["texts"];
  if (saved.Has("reward")) quest.reward = ParseQuestReward(saved["reward"]);
  for (const Value& row : saved["rewards"].Items()) quest.rewards.push_back({row["item"].Text(), row["count"].Int()});
  if (const Value* source = FindTemplate(name)) {
    quest.character = (*source)["character"].Text();
    quest.character_res_idx = (*source)["character_res_idx"].Text();
  }
  for (const Value& saved_task : saved["tasks"].Items()) {
    // Here "count" is the progress, where in the content it is the goal.
    QuestTaskInfo& task = quest.tasks.emplace_back(ParseQuestTask(saved_task));
    task.count_need = saved_task["need_count"].Int(1);
    SetProgress(task, saved_task["count"].Int());
  }
  return quest;
}

std::optional<GeneratedQuestInfo> Quests::GetGenerationQuestInfo() {
  const Value saved = documents().Run(DbQuery::Find("player/generated_quest")).result;
  if (!saved.Has("name")) return std::nullopt;
  return GetGenerationQuestInfo(saved["name"].TextView());
}

std::optional<DailyQuestInfo> Quests::GetDailyQuestInfo() {
  const Value saved = documents().Run(DbQuery::Find("player/daily_quest")).result;
  if (saved.IsNothing()) return std::nullopt;
  return JoinDailyQuest(QuestsOfChain(saved["chain"]).At(saved["quest"].Int()), saved);
}

std::optional<DailyQuestInfo> Quests::GetDailyQuestInfo(const Value& saved) {
  return JoinDailyQuest(FindByName(QuestsOfChain(saved["chain"]), saved["quest_name"].Text()), saved);
}

void Quests::TryCompleteQuest(std::string_view quest, bool silent) {
  MessageSend("Command_Logic_TryCompleteQuest", Record{{"name", quest}});
  if (!silent) window_queue().ShowWindowFromQueue();
}

const Value* Quests::FindTemplate(std::string_view quest) {
  // Until the content is ready the query answers nothing, and is asked again.
  if (!list_generated_quests_.IsList())
    list_generated_quests_ = documents().Run(DbQuery::FindAll("generated_quest:name")).result;
  const auto& templates = list_generated_quests_.Items();
  const auto found = std::find_if(templates.rbegin(), templates.rend(),
                                  [quest](const Value& entry) { return entry["name"].TextView() == quest; });
  return found == templates.rend() ? nullptr : &*found;
}

Value Quests::QuestsOfChain(const Value& chain) {
  return documents().Run(DbQuery::Find("daily_quests:name").Like(chain).Select("quests")).result;
}

}  // namespace curio
