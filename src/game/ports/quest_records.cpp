/*
 * Turns quest content and stored state texts into typed records, and works out which tasks must
 * wait. One word table serves both directions of the state conversion. LockWaitingTasks reads
 * completion flags that ParseQuestTask leaves false, so progress has to be filled in between the
 * two.
 */
#include "game/ports/quest_records.h"

#include <algorithm>
#include <array>

#include "base/text.h"

namespace curio {
namespace {
// In the order of QuestState.
constexpr std::array<std::string_view, 6> kStateWords = {"NotAvailable",    "Available",       "Started",
                                                         "StartedProgress", "ReadyToComplete", "Completed"};
}  // namespace

QuestState ParseQuestState(std::string_view text) {
  // Drops everything through the first underscore, so "GQS_Started" is looked up as "Started".
  // Without one, npos + 1 wraps to 0 and the whole text is compared.
  const auto word = std::find(kStateWords.begin(), kStateWords.end(), text.substr(text.find('_') + 1));
  return word == kStateWords.end() ? QuestState::kNotAvailable : static_cast<QuestState>(word - kStateWords.begin());
}

std::string QuestStateName(QuestState state, std::string_view family) {
  return Concat(family, '_', kStateWords[static_cast<std::size_t>(state)]);
}

bool IsCurrent(QuestState state) {
  return state == QuestState::kStarted || state == QuestState::kStartedProgress ||
         state == QuestState::kReadyToComplete;
}

QuestTaskInfo ParseQuestTask(const Value& task) {
  return {.name = task["name"].Text(),
          .type = task["type"].Text(),
          .target = task["target"].Text(),
          .previous = task["previous"].Text(),
          .text_id = task["text_id"].Text(),
          .count_need = task["count"].Int(1)};
}

void LockWaitingTasks(std::vector<QuestTaskInfo>& tasks) {
  for (QuestTaskInfo& task : tasks) {
    if (task.previous.empty()) continue;
    // A previous name that matches no task in the list locks nothing.
    task.locked = std::any_of(tasks.begin(), tasks.end(), [&task](const QuestTaskInfo& other) {
      return other.name == task.previous && !other.completed;
    });
    // Makes the next link lock too: with A open, B loses its completion, so C after it also waits.
    if (task.locked) task.completed = false;
  }
}

QuestReward ParseQuestReward(const Value& reward) {
  QuestReward parsed{reward["experience"].Int(), reward["gold"].Int(), reward["diamonds"].Int(), {}};
  for (const Value& item : reward["items"].Items())
    parsed.items.push_back({item["name"].Text(), item["count"].Int(1), ""});
  return parsed;
}

}  // namespace curio
