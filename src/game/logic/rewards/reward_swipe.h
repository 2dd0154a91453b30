#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/logic/access.h"

namespace curio {

// On a touch screen, collects the rewards whose landing points a finger sweeps over, one at a time.
class RewardSwipe : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Starts the checks. They stop by themselves when no reward is left or the switch is off.
  void Start();
  void SetEnableRewardIntersect(bool on) { enable_reward_intersect_ = on; }
  bool IsRewardIntersect() const { return enable_reward_intersect_; }

  void Add(std::string sprite, Vec2 landing_point);
  void MarkCollected(std::string_view sprite);
  void RewardDelFromIOS(std::string_view sprite);
  void Clear() { ios_rewards_.clear(); }

 private:
  struct Entry {
    std::string name;
    Vec2 pos;
    bool collect = false;
  };

  bool IsUnderPointer(Vec2 point) const;
  void ScheduleCheck();
  void CheckRewardIntersect();

  std::vector<Entry> ios_rewards_;
  bool enable_reward_intersect_ = true;
};

}  // namespace curio
