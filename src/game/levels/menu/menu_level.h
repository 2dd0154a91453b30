#pragma once

#include "game/levels/menu/application_alerts.h"
#include "game/levels/menu/connection_watch.h"
#include "game/ports/level_modules.h"
#include "game/ui/access.h"

namespace curio::levels {

// "menu": the level in which the application starts. What it subscribes to here serves the game level too.
class MenuLevel : public UiModule, public LevelModule, public MenuLevelPort {
 public:
  using UiModule::UiModule;

  // The logos play when the parameter is absent or "logo".
  void Start(const StartParam& param) override;

  bool GetSalePrices() const override { return sale_; }
  bool GetStateInternet() const override { return connection_.HasError(); }
  void UnsubscribeInternetError() override { connection_.UnsubscribeInternetError(); }

  // These act as if the core had sent the event.
  void CallInternetError() { connection_.InternetError({}); }
  void AnotherUser() { alerts_.AnotherUser(); }
  bool GetAnotherUser() const { return alerts_.GetAnotherUser(); }

  void UnsubscribeBackKey() { UnsubscribeFromMessage("Event_Android_BackPressed", &MenuLevel::OnBackPressed); }
  ApplicationAlerts& alerts() { return alerts_; }

 private:
  bool EnableStartScreens() const;
  void OfferSelfTest();
  void Subscribe();
  void OnPricesChanged(const Value& params) { sale_ = params["sale"].Flag(); }
  void OnBackPressed();

  ApplicationAlerts alerts_{context()};
  ConnectionWatch connection_{context(), [this] { alerts_.ResumeContent(); }};
  bool sale_ = false;
};

}  // namespace curio::levels
