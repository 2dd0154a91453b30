#pragma once

#include "game/logic/access.h"
#include "game/ports/shop.h"
#include "game/shop/accept_button.h"
#include "game/shop/balance_row.h"
#include "game/ui/dialog_window.h"

namespace curio::shop {

// Offers to end a running cooldown at once, for the price on its button. It charges nothing itself: the caller's accept
// action makes the purchase. It counts the time down, and closes by itself once no whole second is left.
class CooldownResetDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void Show(const CooldownResetParams& params);
  void Fill(const CooldownResetParams& params);
  void Hide();

  void StartCountdown(Callback<Seconds()> time_source);
  void Tick();
  void StopCountdown();

  DialogWindow window_{context(), "int_dialog_cooldown_reset"};
  BalanceRow balance_{context(),
                      "obj_int_dialog_cooldown_reset_mid_price_",
                      {BalanceRow::Balance::kCoins, BalanceRow::Balance::kDiamonds}};
  AcceptButton accept_button_{context(), "btn_int_dialog_cooldown_reset_bot_close", {"diamond", "coin"}};
  Callback<Seconds()> time_source_;
};

}  // namespace curio::shop
