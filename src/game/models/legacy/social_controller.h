#pragma once

#include "game/runtime/module.h"

namespace curio::legacy {

class SocialModel;

// Passes social commands, heartbeat answers and the end of loading on to the legacy social model.
class SocialController : public Module {
 public:
  using Module::Module;

  void Init() override;

 private:
  SocialModel& social() const;
};

}  // namespace curio::legacy
