#pragma once

#include <optional>
#include <vector>

#include "core/concern.h"
#include "core/quests/quest_rule.h"

namespace curio::core {

// The player's three quest lists, and how far each task has come. It stores and measures; Quests decides and announces.
class QuestLog : public Concern {
 public:
  using Concern::Concern;

  QuestState State(std::string_view quest) const;
  bool IsCompleted(std::string_view quest) const;
  bool AreMet(const Prerequisites& prerequisites) const;
  bool IsOvertaken(const Prerequisites& prerequisites) const;

  // Moves the quest to the list of that state. The tasks are kept for a current quest only.
  void Store(std::string_view quest, QuestState state, const std::vector<QuestTaskInfo>& tasks = {});

  // The rule's tasks with their saved counts.
  std::vector<QuestTaskInfo> SavedTasks(const QuestRule& quest) const;
  // The same, with the tasks that ask for a state of affairs (an item held, an object owned) brought up to date.
  std::vector<QuestTaskInfo> MeasuredTasks(const QuestRule& quest) const;

 private:
  // Nothing for a task that counts deeds.
  std::optional<int> Measure(const QuestTaskInfo& task) const;
};

}  // namespace curio::core
