#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/logic/access.h"
#include "game/logic/rewards/reward_data.h"

namespace curio {

// Flies objects to their places on the heads-up display, with the sounds and effects of a collected reward.
class RewardFlights : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // The object of the display that stands for this kind of reward.
  std::string GetRewardFlyTarget(const RewardData& reward);

  // On arrival the object is deleted and `done` runs. "logic:reward_flyend" follows when the target's icon has bounced.
  void RewardFlyBegin(const std::string& object, const std::string& target, Action done);
  // Stops every flight where it is; none of them arrives.
  void StopAll();

 private:
  void AnnounceToTarget(std::string_view target);
  void RewardFlyNext(const std::string& target, const std::string& object, const Action& done);
  void ShowArrivalEffect(std::string_view object, Vec2 position);
  void PlayLandingSound(std::string_view target);
  void DeleteEffectDropinv();
  void DeletePfxDropinv();

  std::vector<Object> list_effect_dropinv_;  // the trails
  std::vector<Object> list_pfx_dropinv_;     // the bursts at the targets
};

}  // namespace curio
