#pragma once

#include "engine/scene/scene.h"
#include "game/runtime/module.h"

namespace curio::test {

// A module that only makes its root, and counts how often it has been started.
class ProbeModule : public Module {
 public:
  using Module::Module;

  void Init() override {
    scene().Create(Kind::kPlain, name());
    ++inits;
  }

  int inits = 0;
};

}  // namespace curio::test
