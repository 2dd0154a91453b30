#pragma once

#include <optional>
#include <vector>

#include "core/concern.h"
#include "game/ports/item_records.h"
#include "game/ports/quest_records.h"

namespace curio::core {

// The reward list, "player/rewards": what has been won and waits to be picked up on the map. A reward is credited when
// the layer reports it collected, and only once.
class Rewards : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

  // `from` is the map object that gave it. Answers the reward's id, which is never used again; nothing for an unknown
  // item or a count below 1.
  std::optional<int> Grant(std::string_view item, int count, std::string_view from);
  void Grant(const std::vector<ItemCount>& items, std::string_view from);
  void Grant(const QuestReward& reward, std::string_view from);

 private:
  int TakeNextId();
  void OnRewardAddComplete(const Value& params);
  Value OnAddReward(const Value& params);
  void OnGameModelAddReward(const Value& params);
  // The map has no kind of object that yields by itself, so there is never anything to fill.
  Value OnTryFillAutoSlots() { return Record{{"result", false}}; }
};

}  // namespace curio::core
