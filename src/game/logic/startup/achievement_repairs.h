#pragma once

#include <string_view>

#include "game/logic/access.h"

namespace curio {

// Brings achievement counters back in step with what they count. Running a repair again does no harm.
class AchievementRepairs : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void CheckAchievement() { CheckAchievementUseDiffGhosts(); }
  void CheckAchievementUseDiffGhosts();
  void CheckAchievementUniqueGhostHalloween();
  void CheckAchievementChristmasRoomBuyItem();

 private:
  int CountHeldItemsOfRoom(std::string_view room);
  void RaiseTo(std::string_view achievement, int value);
};

}  // namespace curio
