#pragma once

#include "game/database/query_family.h"

namespace curio {

struct MonthlyQuestRewards {
  std::string name;
  Value date_start;
  std::vector<std::string> rewards;  // avatars
};

// database().monthly(): the monthly quests of the content, and the player's current one.
class MonthlyQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  // The player's record: {name, state, current_task, tasks}.
  Value GetMonthlyQuests() const;
  Value GetMonthlyQuestTasks() const;

  // Without a name, these two answer for every monthly quest.
  Value GetMonthlyQuestsTemplates(std::string_view name) const;
  std::vector<Value> GetMonthlyQuestsTemplates() const;
  std::optional<MonthlyQuestRewards> GetMonthlyQuestRewards(std::string_view name) const;
  std::vector<MonthlyQuestRewards> GetMonthlyQuestRewards() const;
  Value GetMonthlyQuestDateStart(std::string_view name) const;

  // Replaces the reward of the task at `position` (from 1), if it has that name and a reward.
  void SetMonthlyQuestTasksReward(std::string_view task, std::string_view reward, int position);
  // Remembers, once, that a step ("started", "reward_1", "drop"...) has happened.
  void SetMonthlyQuestState(std::string_view name, std::string_view step);
};

}  // namespace curio
