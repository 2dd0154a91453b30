#pragma once

#include "core/concern.h"

namespace curio::core {

// The player's progress on the morphing collectibles, "player/morph". Each record of "morphs" gives one its
// `count_max` and `reward`. "Request_Logic_TryCollectMorphItem" {name} counts one more at once; the reset takes
// `count_max` off and grants the reward.
class Morphs : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  // No count below 0, and a reward at 1 or more.
  void KeepSavedInRange(std::vector<std::string>& mends) override;
  void Start() override;

 private:
  Value OnTryCollectMorphItem(const Value& params);
  Value OnTryResetMorphItem(const Value& params);
};

}  // namespace curio::core
