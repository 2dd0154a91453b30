/*
 * Turns a quest's raw record into the typed rule that the quest code works from, filling in what
 * the record leaves out.
 */
#include "core/quests/quest_rule.h"

namespace curio::core {

Prerequisites ParsePrerequisites(const Value& quest) {
  return {.completed = quest["requires"].Texts(),
          .started = quest["requires_started"].Texts(),
          .until = quest["until"].Texts(),
          .level = quest["requires_level"].Int()};
}

QuestRule ParseQuestRule(const Value& quest) {
  std::vector<QuestTaskInfo> tasks;
  for (const Value& task : quest["tasks"].Items()) tasks.push_back(ParseQuestTask(task));

  // Nobody can accept or hand in a hidden quest. One without tasks is a tutorial's to complete.
  const bool hidden = quest["hidden"].Flag();
  // The automatic flags default by visibility, and a value in the record overrides them. A hidden
  // quest with tasks starts and completes by itself, a hidden one without tasks only starts, and a
  // visible one does neither.
  return {.name = quest["name"].Text(),
          .giver = quest.Has("character") ? "chr_" + quest["character"].Text() : "",
          .hidden = hidden,
          .auto_start = quest["auto_start"].Flag(hidden),
          .auto_complete = quest["auto_complete"].Flag(hidden && !tasks.empty()),
          .prerequisites = ParsePrerequisites(quest),
          .tasks = tasks,
          .reward = ParseQuestReward(quest["reward"]),
          .on_available = quest["on_available"],
          .on_start = quest["on_start"],
          .on_complete = quest["on_complete"]};
}

}  // namespace curio::core
