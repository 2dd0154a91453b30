#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"

namespace curio {

// Stored as "QS_…" for the content's quests, "GQS_…" for generated and "DQS_…" for daily ones.
enum class QuestState { kNotAvailable, kAvailable, kStarted, kStartedProgress, kReadyToComplete, kCompleted };

// Takes any of the three families; an unknown text is kNotAvailable.
QuestState ParseQuestState(std::string_view text);
std::string QuestStateName(QuestState state, std::string_view family = "QS");
// Accepted, and not yet handed in.
bool IsCurrent(QuestState state);

struct QuestTaskInfo {
  std::string name;
  std::string type;      // "QTT_GetItem", "GQTT_CompleteHo"...
  std::string target;    // empty for none
  std::string previous;  // the task that must be completed first; empty for none
  std::string text_id;   // empty for the quest's default text
  int count_need = 1;
  int count_current = 0;
  bool completed = false;
  bool locked = false;
};

// A task as the content gives it, with no progress.
QuestTaskInfo ParseQuestTask(const Value& task);
// Locks each task whose previous one is not completed. A lock passes down a chain that is listed in order.
void LockWaitingTasks(std::vector<QuestTaskInfo>& tasks);

struct QuestRewardItem {
  std::string name;
  int count = 1;
  std::string res;
};

struct QuestReward {
  int experience = 0;
  int gold = 0;
  int diamonds = 0;
  std::vector<QuestRewardItem> items;
};

// The items' pictures are left empty.
QuestReward ParseQuestReward(const Value& reward);

struct QuestInfo {
  std::string name;
  std::string character;          // the giver, "guide" for the raven; empty for none
  std::string character_res_idx;  // ends the name of the giver's portrait
  QuestState state = QuestState::kNotAvailable;
  std::vector<QuestTaskInfo> tasks;
  std::optional<QuestReward> reward;
};

}  // namespace curio
