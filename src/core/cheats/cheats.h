#pragma once

#include "core/concern.h"

namespace curio::core {

// The developer's requests that belong to no other concern, and the question whether they are answered at all.
class Cheats : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  Value OnIsCheatsEnabled();
};

}  // namespace curio::core
