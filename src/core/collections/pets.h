#pragma once

#include <string>

#include "core/concern.h"

namespace curio::core {

// The player's pet. Its item record gives its `food` {name, count}, its `cooldown` in seconds and its `chance_chests`,
// a list of {name, chance}; a record of "chests" gives the `rewards`. Defines the quest action `set_pet`.
class Pets : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  // False unless the player holds that pet, or `pet` is kNoPet.
  bool SetPet(const std::string& pet);

 private:
  Value OnSetPet(const Value& params);
  Value OnTryFeedPet(const Value& params);
  Value OnTrySpeedUpPet(const Value& params);
  Value DrawChest(const Value& chances) const;
  void GrantQuestItem(const std::string& pet) const;
};

}  // namespace curio::core
