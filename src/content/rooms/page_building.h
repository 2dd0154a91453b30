#pragma once

#include "game/ports/content_modules.h"
#include "game/ui/access.h"

namespace curio::content {

// A building that is one page to look at, made from the layout template "dialog".
class PageBuilding : public UiModule, public BuildingModule {
 public:
  using UiModule::UiModule;

  void Init() override;
  void Show() override {}
};

}  // namespace curio::content
