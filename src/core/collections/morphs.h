#pragma once

#include "core/concern.h"

namespace curio::core {

// The player's progress on the morphing collectibles, "player/morph". Each record of "morphs" gives one its
// `count_max` and `reward`.
class Morphs : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Start() override;

 private:
  Value OnTryResetMorphItem(const Value& params);
};

}  // namespace curio::core
