#pragma once

#include "game/runtime/module.h"

// An earlier arrangement of the models, from before the core took over their work. No level loads these modules.
namespace curio::legacy {

// Starts the two other controllers. The legacy game model must be loaded.
class GameController : public Module {
 public:
  using Module::Module;

  void Init() override;

 private:
  void OnLevelLoaded();
};

}  // namespace curio::legacy
