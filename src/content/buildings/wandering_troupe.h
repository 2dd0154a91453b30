#pragma once

#include "content/buildings/building_page.h"
#include "game/ports/content_modules.h"

namespace curio::content {

// "bld_wanderingtroupe": a die that pays what it shows. The dialog's bottom button throws it.
class WanderingTroupe : public UiModule, public BuildingModule {
 public:
  using UiModule::UiModule;

  void Init() override;
  void Show() override;

 private:
  void Roll();

  BuildingPage page_{context(), "bld_wanderingtroupe", "bld_wanderingtroupe"};
};

}  // namespace curio::content
