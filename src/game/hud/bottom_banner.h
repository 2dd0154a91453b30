#pragma once

#include <string>

#include "game/ui/access.h"

namespace curio::hud {

// "int_bbt": one line of text across the foot of the screen, for a few seconds or until the next press.
class BottomBanner : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  void Show(const std::string& text);
  void Hide();

  bool shown_ = false;
};

}  // namespace curio::hud
