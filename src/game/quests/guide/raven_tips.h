#pragma once

#include <string>

#include "game/logic/access.h"

namespace curio::quests {

// The raven's one-time tips on tournaments, generated quests and the seasons. Each tip is a hidden quest, whose
// completion keeps it from coming back; its text is "str_" and the quest's name.
class RavenTips : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Once a level.
  void Arm();

 private:
  void ArmTournamentTip();
  void ArmGeneratedQuestTip();
  void ArmSeasonalTips();
  void ArmSeasonalTip(const std::string& trigger, const std::string& quest);

  // Runs `show` now or when the window queue is next released, unless the quest is completed by then.
  void WhenQueueReleased(const std::string& quest, const Action& show);
  void ShowSeasonalTip(const std::string& quest);
  bool IsCompleted(const std::string& quest);
};

}  // namespace curio::quests
