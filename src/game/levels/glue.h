#pragma once

#include <string_view>

#include "game/ports/level_modules.h"
#include "game/runtime/module.h"

namespace curio::levels {

// "view": starts the level of a start point.
class View : public Module {
 public:
  using Module::Module;

  // A level that does not exist is not started.
  void Start(std::string_view point, const StartParam& param);
};

// "game_model": loads the models, each once a run.
class GameModel : public Module {
 public:
  using Module::Module;

  // The content model, which the menu needs.
  void Init() override;
  // The rest, at the game level's boot.
  void Load();

 private:
  void LoadModel(std::string_view model);
};

}  // namespace curio::levels
