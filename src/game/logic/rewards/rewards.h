#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/logic/access.h"
#include "game/logic/rewards/reward_data.h"

namespace curio {

class DroppedRewards;

// logic().rewards(): the rewards that the core has granted and the player has yet to collect. They wait in a queue
// until nothing holds the screen, drop onto the room, and are credited when they reach the heads-up display.
//
// The bus events of one reward, in order: "logic:reward_drop_anim", "logic:reward_drop" (with its RewardData), and,
// with its sprite's name, "logic:reward_jump", "logic:reward_tap", "logic:reward_collected" and "logic:reward_flyend".
// The last does not follow a quiet collection.
class Rewards : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();
  // Queues every saved reward, at boot.
  void LoadRewards();
  // As if the core had announced that saved reward.
  void MsgAddNewReward(int id) { AddNewReward(id); }

  // Whether any saved reward is left to collect, queued or on the screen.
  bool IsRewards();
  // Whether one is on the screen.
  bool IsRewardDropped();

  // Drops all that is queued onto the current room, whatever the window queue is doing.
  void ExecuteRewardQueue();
  void ExecuteRewardQueueExternal() { ExecuteRewardQueue(); }
  // Collects every reward on the screen at once, without flights. Call it before anything covers the map.
  void AutoLoot();
  // Switches collecting by a sweep of the finger. Once off, it resumes only at the next drop.
  void SetEnableRewardIntersect(bool on);

  // Puts the yield of a room's automatic slots into the current room.
  void FillAutoSlots(std::string_view room);
  // Lends the reward flight to any object, which is deleted on arrival, just before `done` runs.
  void MorphFly(std::string_view object, std::string_view target, Action done);

 private:
  DroppedRewards& dropped() const;

  std::optional<RewardData> GetRewardData(int id);
  void AddRewardToQueue(int id);
  void AddNewReward(int id);
  void OnNewReward(const Value& params) { AddNewReward(params["id"].Int()); }
  bool PlaceInOpenZone(int id);
  void DropAtOnceIfQuiet();
  void CheckGetAllRewards();

  std::vector<int> reward_queue_;
};

}  // namespace curio
