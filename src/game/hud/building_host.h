#pragma once

#include <string>

#include "game/ui/access.h"

namespace curio::hud {

// "int_build": the window in which a building of the map opens. What it shows, and when it closes, is up to the
// building's own module.
class BuildingHost : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  void Queue(std::string building);
  void Show(const std::string& module);
  void Hide(const Action& done);

  std::string current_;  // with its "bld_"; empty for none
};

}  // namespace curio::hud
