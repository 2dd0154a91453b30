/*
 * Shows the bundle sales button while the HUD allows it and there are bundles to sell. allowed_
 * keeps the HUD's last wish, so an update of the bundles can bring the button in or take it away
 * without a new show call. A tap opens the sales dialog.
 */
#include "game/hud/edge/bundle_sales_button.h"

#include "game/logic/services/bundles.h"
#include "game/ports/shop.h"

namespace curio::hud {
namespace {

constexpr double kFromEdge = 44;
constexpr double kY = 120;
constexpr double kWobble = 0.22;

}  // namespace

void BundleSalesButton::Init() {
  InitButton([this] { Int<ShopOperations>().DialogBundleSalesShow(); });
  PlaceOnRightEdge(kFromEdge, kFromEdge, kY);
  root().SetInput(false).SetVisible(false);
  allowed_ = false;
  HideNotification();

  Int<HudOperations>().ButtonBundleSalesShow = [this] {
    // Set even if Show then finds no bundles, so the button can still come in when some arrive.
    allowed_ = true;
    Show();
  };
  Int<HudOperations>().ButtonBundleSalesHide = [this] {
    allowed_ = false;
    SlideOut();
  };
  SubscribeDirectly("Event_BundleSales_Updated_Zevrin", &BundleSalesButton::Handle_Event_BundleSales_Updated_Zevrin);
}

void BundleSalesButton::ShowNotification() {
  Find("anm_int_button_bundle_sales")
      .SetActive(true)
      .LoopClip("bundle_sale_active")
      .Loop(Channel::kAngle, {{0, 0.0}, {0.1, kWobble}, {0.3, -kWobble}, {0.5, kWobble}, {0.6, 0.0}, {1.8, 0.0}});
}

void BundleSalesButton::HideNotification() {
  // The angle is reset after the loop stops, because the stop may catch the icon in mid-swing.
  Find("anm_int_button_bundle_sales").SetActive(true).LoopClip("bundle_sale_static").Stop(Channel::kAngle).SetAngle(0);
}

void BundleSalesButton::Show() {
  // Without bundles the button vanishes at once instead of sliding, and is marked hidden so that
  // its state agrees with the screen.
  if (logic().bundles().GetBundles().empty()) {
    root().SetInput(false).SetVisible(false);
    return MarkHidden();
  }
  Part("spr", "time_icon").SetVisible(Int<ShopOperations>().DialogBundleSalesHasTime());
  SlideIn();
}

void BundleSalesButton::Handle_Event_BundleSales_Updated_Zevrin() {
  // The event may come while the HUD keeps the button hidden, or when its root no longer exists;
  // neither may show it.
  if (allowed_ && root().Exists()) Show();
}

}  // namespace curio::hud
