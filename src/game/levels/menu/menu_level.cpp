/*
 * Brings up the starting level: it loads the control and window layers, then the menu rooms, and
 * enters one of them. Subscriptions come last; the price event sets the flag behind GetSalePrices,
 * and a back press is handed on to the common back-key handler.
 */
#include "game/levels/menu/menu_level.h"

#include "engine/device.h"
#include "engine/trace.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/controls.h"
#include "game/ui/dialogs.h"

namespace curio::levels {
namespace {

constexpr int kWindowsDepth = 30;

}  // namespace

void MenuLevel::Start(const StartParam& param) {
  trace().Write("***************************** START *****************************");
  modules().LoadAndInit("assets/content/interface/mod_int_control", "int_control");
  controls().ControlAdd("int_window", kWindowsDepth);
  dialogs().DialogAdd("common");
  dialogs().DialogAdd("app_maintenance");
  cmn().levels().LoadLevelModules("menu", {"rm_intro", "rm_menu"});

  cmn().SetCursorType(CursorType::kDefault);
  cmn().rooms().SetInMenuNow(true);
  // Both conditions must hold for the logos: with "start_screens" set to "off", even a "logo"
  // parameter leads straight to rm_menu.
  const bool logos = EnableStartScreens() && param.value_or("logo") == "logo";
  cmn().rooms().GotoRoom(logos ? "rm_intro" : "rm_menu", {.fade = false});
  cmn().info().ProjectDisplay();

  if (device().IsEditor()) OfferSelfTest();
  Subscribe();
}

bool MenuLevel::EnableStartScreens() const { return device().ConfigurationValue("start_screens") != "off"; }

void MenuLevel::OfferSelfTest() {
  const Object button = Find("obj_menu_test").AttachTo("rm_menu");
  button.SetHandler(Trigger::kPress, [this] { cmn().levels().LevelSwitch("test", true); });
}

void MenuLevel::Subscribe() {
  connection_.Subscribe();
  alerts_.Subscribe();
  // A new start forgets the earlier answer, so GetSalePrices gives false until the next price
  // event arrives.
  sale_ = false;
  SubscribeDirectly("Event_Purchase_PricesChanged", &MenuLevel::OnPricesChanged);
  if (device().IsAndroid()) SubscribeDirectly("Event_Android_BackPressed", &MenuLevel::OnBackPressed);
}

void MenuLevel::OnBackPressed() { cmn().back_key().AndroidBackPressed(); }

}  // namespace curio::levels
