#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/item_records.h"
#include "game/ports/quest_records.h"

namespace curio {

// A quest that the core has made for the player from a template. Its reward items have no pictures.
struct GeneratedQuestInfo : QuestInfo {
  // The pieces of its string ids, under the keys p, h, d, c, r, t1, t2 and t3.
  Value texts;
  // The reward as a list, with the coins first: {name, count}.
  std::vector<ItemCount> rewards;
};

// The current quest of a daily chain.
struct DailyQuestInfo {
  std::string name;
  std::string chain;
  std::string character;
  std::string character_res_idx;
  QuestState state = QuestState::kNotAvailable;
  std::vector<QuestTaskInfo> tasks;     // only the first three have progress
  std::vector<ItemCount> reward_items;  // the content's, then the bonus rewards
};

// logic().quests(): what a quest is and how far the player is with it. Every answer is read afresh.
class Quests : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // For a quest of the content or a generated one.
  std::optional<QuestInfo> GetQuestInfo(std::string_view quest);
  // kNotAvailable for an unknown quest.
  QuestState GetQuestState(std::string_view quest);
  bool IsQuestCompleted(std::string_view quest) { return GetQuestState(quest) == QuestState::kCompleted; }

  bool IsQuestGenerated(std::string_view quest);
  std::optional<GeneratedQuestInfo> GetGenerationQuestInfo(std::string_view quest);
  // The player's current generated quest.
  std::optional<GeneratedQuestInfo> GetGenerationQuestInfo();

  // The player's current daily quest.
  std::optional<DailyQuestInfo> GetDailyQuestInfo();
  // The quest that a saved record {chain, quest_name, state, tasks, rewards} names.
  std::optional<DailyQuestInfo> GetDailyQuestInfo(const Value& saved);

  // Asks the core, whose answer is the quest's events. Unless silent, the window queue then moves on, which drops the
  // waiting rewards if it is empty.
  void TryCompleteQuest(std::string_view quest, bool silent = false);

 private:
  // Brings the task counts of a quest on offer up to what the core will count when it is accepted; the items held
  // count as many as they are.
  void CountOffered(QuestInfo& quest);
  // The last template of that name, or null.
  const Value* FindTemplate(std::string_view quest);
  Value QuestsOfChain(const Value& chain);

  Value list_generated_quests_;
};

}  // namespace curio
