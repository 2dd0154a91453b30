#pragma once

#include "game/database/query_family.h"
#include "game/ports/quest_records.h"

namespace curio {

enum class QuestList { kAvailable, kCurrent, kCompleted };

// An entry of one of the player's quest lists, or one of the player's generated quests.
struct SavedQuest {
  std::string name;
  QuestState state = QuestState::kNotAvailable;
  int item_number = 0;
};

// database().quests(): the content's quests and the player's lists of them.
class QuestQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  // In stored order.
  std::vector<SavedQuest> GetQuests(QuestList list) const;
  std::vector<SavedQuest> GetGenerationQuests() const;
  // The names of the content's quests.
  std::vector<std::string> GetAllQuests() const;
  // A quest of the content with the player's progress; generated quests are not answered here.
  std::optional<QuestInfo> GetQuestInfo(std::string_view name) const;

  bool CheckQuestCompleted(std::string_view name) const;
  // Adds the name to the completed list even when it is there; SetQuestStateCompleted adds it once.
  void CreateQuestsCompleted(std::string_view name);
  void SetQuestStateCompleted(std::string_view name);

  // The lists are the core's: asking to delete from them changes nothing.
  void DeleteQuestByName(std::string_view /*name*/, QuestList /*list*/) {}
  void DeleteQuestByNumber(int /*item_number*/, QuestList /*list*/) {}

 private:
  // What a task of a quest that is not current would start from.
  int HeldCount(const QuestTaskInfo& task) const;
  QuestReward RewardWithIcons(const Value& reward) const;
};

}  // namespace curio
