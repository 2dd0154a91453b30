#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"
#include "game/ports/quest_records.h"

namespace curio {
class Quests;
}

namespace curio::quests {

// The dialog's own copy of a quest, and the ids of its texts. Unless the raven gave the quest, its tasks end with the
// return to the giver.
struct QuestSheet : QuestInfo {
  // Nothing for an unknown quest.
  static std::optional<QuestSheet> Read(Quests& quests, std::string_view name);

  void CompleteReturnTask();

  std::string StateName() const { return QuestStateName(state, generated_quest ? "GQS" : "QS"); }
  // Whether the ids are put together from a generated quest's keys.
  bool HasTextKeys() const { return texts.Has("p"); }
  std::string HeaderId() const { return TextId("header", "h"); }
  std::string DescriptionId() const { return TextId("description", "d"); }
  std::string CompletedId() const { return TextId("completed", "c"); }
  std::string TaskId(std::size_t index) const;

  bool generated_quest = false;
  Value texts;

 private:
  bool HasReturnTask() const { return character != "guide"; }
  std::string TextId(std::string_view part, std::string_view key) const;
};

}  // namespace curio::quests
