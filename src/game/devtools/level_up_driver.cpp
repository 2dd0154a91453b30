/*
 * Raises the player's level by working through quests in repeated passes. LevelUp runs one pass
 * through QuestProcess and books the next on a timer, so passes don't follow each other in one
 * blocking loop. Progress is judged by comparing two Standing snapshots, not by what the requests
 * answer. Each way out goes through Stop, which clears the running flag and gives the level its
 * input back.
 */
#include "game/devtools/level_up_driver.h"

#include <algorithm>

#include "engine/documents/documents.h"
#include "engine/scene/scene.h"
#include "game/database/database.h"
#include "game/database/player_queries.h"
#include "game/database/quest_queries.h"
#include "game/logic/logic.h"
#include "game/logic/quests/quests.h"
#include "game/logic/rewards/rewards.h"

namespace curio::devtools {
namespace {

constexpr Seconds kPassPause = 0.2;
constexpr std::string_view kPlayableTasks[] = {"QTT_GetItem", "QTT_CompleteHO", "QTT_CompleteZZ", "QTT_EnterLocation",
                                               "QTT_MapObjectClick"};

}  // namespace

void LevelUpDriver::LevelUp(int target) {
  if (database().player().GetPlayerLevel().value_or(0) >= target) return Stop();
  running_ = true;
  scene().level_root().SetInput(false);
  if (!QuestProcess()) return Stop();
  logic().Timer_Sleep(kPassPause, [this, target] { LevelUp(target); });
}

// A hidden or ready quest passes whatever its tasks are. The check for no tasks must come before
// all_of, which is true for an empty list. One task outside kPlayableTasks refuses the whole
// quest.
bool LevelUpDriver::AllowCheatQuest(const QuestInfo& quest, bool hidden) {
  if (hidden || quest.state == QuestState::kReadyToComplete) return true;
  if (quest.tasks.empty()) return false;
  return std::ranges::all_of(quest.tasks, [](const QuestTaskInfo& task) {
    return std::ranges::find(kPlayableTasks, task.type) != std::end(kPlayableTasks);
  });
}

// A request that the core refuses counts for nothing: only a change of the player's standing keeps the driver going.
bool LevelUpDriver::QuestProcess() {
  const std::string before = Standing();
  for (const SavedQuest& saved : database().quests().GetQuests(QuestList::kCurrent)) {
    const std::optional<QuestInfo> info = logic().quests().GetQuestInfo(saved.name);
    const bool hidden = documents().Run(DbQuery::Find("quests:name").Like(saved.name).Select("hidden")).result.Flag();
    if (info && AllowCheatQuest(*info, hidden))
      MessageSend("Request_Logic_CheatCompleteQuest", Record{{"name", saved.name}});
  }
  for (const SavedQuest& saved : database().quests().GetQuests(QuestList::kAvailable))
    MessageSend("Event_Logic_QuestStartConfirmed", Record{{"name", saved.name}});
  logic().rewards().ExecuteRewardQueueExternal();
  logic().rewards().AutoLoot();
  return Standing() != before;
}

// Writes the level, then for each list a '|' and its "name:state;" entries. The separators make a
// quest's move between lists change the text even if its state name stays the same.
std::string LevelUpDriver::Standing() const {
  std::string standing = std::to_string(database().player().GetPlayerLevel().value_or(0));
  for (const QuestList list : {QuestList::kAvailable, QuestList::kCurrent, QuestList::kCompleted}) {
    standing += '|';
    for (const SavedQuest& quest : database().quests().GetQuests(list))
      standing += Concat(quest.name, ':', QuestStateName(quest.state), ';');
  }
  return standing;
}

void LevelUpDriver::Stop() {
  running_ = false;
  scene().level_root().SetInput(true);
}

}  // namespace curio::devtools
