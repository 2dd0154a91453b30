#pragma once

#include "game/hud/hud_button.h"

namespace curio::hud {

// "int_button_bundle_sales": there while bundles are on sale. The dialog switches its call for attention.
class BundleSalesButton : public HudButton, public BundleSalesButtonPort {
 public:
  using HudButton::HudButton;

  void Init() override;
  void ShowNotification() override;
  void HideNotification() override;

 private:
  void Show();
  void Handle_Event_BundleSales_Updated_Zevrin();

  bool allowed_ = false;  // while the heads-up display is shown
};

}  // namespace curio::hud
