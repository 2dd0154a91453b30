#pragma once

#include <string>

#include "game/logic/map/scene_entry.h"
#include "game/runtime/module.h"

namespace curio::content {

// "tourneys_hos": loads the scene "tho_x" from "assets/content/tho_x/mod_x".
class TournamentSceneLoader : public Module, public TourneyScenesModule {
 public:
  using Module::Module;

  void Load(const std::string& room) override;
};

}  // namespace curio::content
