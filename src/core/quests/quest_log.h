#pragma once

#include <optional>
#include <span>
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
  // The same, with the tasks that ask for a state of affairs (an item held, an object owned, a zone opened) brought up
  // to date, so that what was done before the quest was given counts. `pack` holds all quests.
  std::vector<QuestTaskInfo> MeasuredTasks(const QuestRule& quest, std::span<const QuestRule> pack) const;

 private:
  // Nothing for a task that counts deeds since it opened.
  std::optional<int> Measure(const QuestTaskInfo& task, const QuestRule& quest, std::span<const QuestRule> pack) const;
  // What the completed quests of the pack took of the item for their own tasks, as it was handed in.
  int HandedIn(std::string_view item, std::span<const QuestRule> pack) const;
};

}  // namespace curio::core
