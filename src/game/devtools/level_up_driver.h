#pragma once

#include "game/logic/access.h"
#include "game/ports/quest_records.h"

namespace curio::devtools {

// Plays the player up to a level: every pass completes what quests it may, accepts every quest on offer and collects
// the rewards, one pass every 0.2 seconds, with the level's pointer input off meanwhile. It stops at the level, or at
// the first pass that leaves the level and every quest as they were.
class LevelUpDriver : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Levels are counted from 0, as they are stored.
  void LevelUp(int target);
  bool IsRunning() const { return running_; }

  // Whether the panel may complete a quest for the player: one whose tasks it can do itself.
  static bool AllowCheatQuest(const QuestInfo& quest, bool hidden);

 private:
  // Answers whether it changed something.
  bool QuestProcess();
  // The stored level and every quest's state, to tell whether a pass changed anything.
  std::string Standing() const;
  void Stop();

  bool running_ = false;
};

}  // namespace curio::devtools
