#pragma once

#include <string>
#include <vector>

#include "game/ports/quest_records.h"

namespace curio::core {

// What a quest waits for before it is offered.
struct Prerequisites {
  std::vector<std::string> completed;
  std::vector<std::string> started;  // current or completed
  std::vector<std::string> until;    // the completion of any of these withdraws the quest
  int level = 0;
};

// A record of the collection "quests", as the core reads it. docs/content.md tells the fields.
struct QuestRule {
  std::string name;
  std::string giver;  // its map object; empty for none
  bool hidden = false;
  bool auto_start = false;
  bool auto_complete = false;
  Prerequisites prerequisites;
  std::vector<QuestTaskInfo> tasks;
  QuestReward reward;
  Value on_available;
  Value on_start;
  Value on_complete;
};

Prerequisites ParsePrerequisites(const Value& quest);
QuestRule ParseQuestRule(const Value& quest);

}  // namespace curio::core
