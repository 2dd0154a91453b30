#pragma once

#include "game/runtime/module.h"
#include "game/ui/access.h"

namespace curio {

// The module "int_please_wait": dims the screen under a line of text. No level loads it by itself.
class PleaseWait : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;
};

}  // namespace curio
