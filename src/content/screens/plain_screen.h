#pragma once

#include "game/ports/screens.h"
#include "game/ui/access.h"

namespace curio {
class Catalog;
}

namespace curio::content {

// Stands in for each full screen that has no content of its own yet: a title page and the exit button.
class PlainScreen : public UiModule, public ScreenModule {
 public:
  static void Register(Catalog& catalog);

  using UiModule::UiModule;

  void Init() override;
  void ExitTap() override;

 private:
  bool opened_ = false;
};

}  // namespace curio::content
