#pragma once

#include <string_view>

#include "core/concern.h"

namespace curio::core {

struct Deed;

// The player's progress on the pack's "achievements" {name, type, stages: [{value}]}, kept in "player/achievements".
// Reaching a stage sends "Event_Logic_AchievementStage" {name}. The stage counts as new to the player until
// "Command_Logic_AcknowledgeAchievements".
class Achievements : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

  // Advances every achievement of that type. An amount below 1 is ignored.
  void Increase(std::string_view type, int amount);

 private:
  void OnDeed(const Deed& deed);
  void OnAcknowledge();
  void OnIncrease(const Value& params) { Increase(params["type"].Text(), params["value"].Int()); }
};

}  // namespace curio::core
