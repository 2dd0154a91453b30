#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/logic/access.h"
#include "game/logic/rewards/reward_data.h"
#include "game/logic/rewards/reward_flights.h"
#include "game/logic/rewards/reward_swipe.h"

namespace curio {

// The rewards that are on the screen in one level, from the making of a sprite until its collection is reported to the
// core. However many taps, sweeps, tutorials and auto-collections reach a reward, it is reported once.
class DroppedRewards : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Makes a sprite that lies still under `place` until it is tapped, which also closes the zoom-zone dialog.
  void RewardAdd(const RewardData& reward, std::string_view place);
  // Makes a sprite that falls between two points of the screen, hops, and in the end collects itself.
  void RewardDrop(const RewardData& reward, Vec2 start, Vec2 landing_point);
  void AutoLoot();

  bool IsOnScreen(const RewardData& reward) const { return unreported_.contains(reward.SpriteName()); }
  bool IsEmpty() const { return unreported_.empty(); }

  RewardFlights& flights() { return flights_; }
  RewardSwipe& swipe() { return swipe_; }

 private:
  struct Entry {
    RewardData reward;
    bool on_map = false;
  };

  Object MakeSprite(const Entry& entry, std::string_view parent);
  void RewardDropAnim(const Object& sprite, Vec2 landing_point);
  void RewardJumpAnim(const Object& sprite);

  void Collect(const Entry& entry, bool quiet);
  void Fly(const Entry& entry);
  void CatchPress(const Object& sprite);
  void Report(const RewardData& reward);

  // Every reward made since the last auto-collection, which goes by this list and not by the tap actions, since a
  // tutorial may have replaced those.
  std::vector<Entry> rewards_dropped_;
  std::set<std::string> unreported_;
  std::set<std::string> rewards_flying_;
  RewardFlights flights_{context()};
  RewardSwipe swipe_{context()};
};

}  // namespace curio
