/*
 * Shows a priced offer next to a running countdown, which a scene timer renews once a second. Fill
 * binds the buttons and starts the countdown; each Tick asks the caller's time source again
 * instead of subtracting, so the display follows the real cooldown. Hide, from a button, the
 * operation or the last tick, ends both the countdown and the balance row.
 */
#include "game/shop/cooldown_reset_dialog.h"

#include <utility>

#include "game/ports/overlays.h"
#include "game/ui/taps.h"

namespace curio::shop {
namespace {

constexpr char kTimer[] = "tmr_int_dialog_cooldown_reset_mid";
constexpr char kCountdownHost[] = "obj_int_dialog_cooldown_reset_mid_timer";
constexpr char kAcceptButton[] = "btn_int_dialog_cooldown_reset_bot_close";
constexpr Seconds kPeriod = 1;
constexpr double kCountdownScale = 0.9;
constexpr double kCountdownHeight = 62;
constexpr double kBalanceHeight = 96;

}  // namespace

void CooldownResetDialog::Init() {
  window_.Init([this] { Hide(); });
  time_source_ = [] { return Seconds{0}; };
  Find(kTimer).StopTimer();
  ShopOperations& operations = Int<ShopOperations>();
  operations.DialogCooldownResetShow = [this](const CooldownResetParams& params) { Show(params); };
  operations.DialogCooldownResetHide = [this] { Hide(); };
}

void CooldownResetDialog::Show(const CooldownResetParams& params) {
  window_.Show([this, params] { Fill(params); });
}

void CooldownResetDialog::Fill(const CooldownResetParams& params) {
  const Action accept = params.func_accept;
  const Action close = [this] { Hide(); };
  taps().SetTapTrigger(window_.Part("btn", "top_exit"), params.func_reject ? params.func_reject : close);
  // An accept action is required; the reject action may be absent. The dialog closes after
  // accepting, whatever the purchase came to.
  taps().SetTapTrigger(kAcceptButton, [this, accept] {
    accept();
    Hide();
  });
  balance_.Follow();
  // Without a time source the time left is 0, so the first tick, a second later, closes the
  // dialog.
  StartCountdown(params.func_gettime ? params.func_gettime : Callback<Seconds()>([] { return Seconds{0}; }));

  window_.Part("txt", "top_header").SetText(params.id_header);
  window_.Part("txt", "mid_description").SetText(params.id_description);
  balance_.ShowCurrent();
  window_.FormTop({window_.Description(), {"countdown", kCountdownHeight}, {"price", kBalanceHeight}});
  accept_button_.UseBuyLook();
  accept_button_.Fill("str_int_dialog_cooldown_reset_bot_close", params.price);
}

void CooldownResetDialog::Hide() {
  // A caller's accept action may close it too.
  if (!window_.IsOpen()) return;
  window_.Hide([this] {
    StopCountdown();
    balance_.StopFollowing();
  });
}

void CooldownResetDialog::StartCountdown(Callback<Seconds()> time_source) {
  time_source_ = std::move(time_source);
  // The timer runs for one period, and Tick starts it again with the same end action. A tick that
  // returns early therefore ends the counting.
  Find(kTimer).SetActive(true).StartTimer(kPeriod, [this] { Tick(); });
  Int<OverlayOperations>().TimerShow(kCountdownHost, {.x = 0, .y = 0, .scale = kCountdownScale}, time_source_());
}

void CooldownResetDialog::Tick() {
  // Once the closing has begun there is nothing left to count, and no reason to ask for a second close.
  if (!window_.IsOpen()) return;
  const Seconds left = time_source_();
  // With 1 second left the display is still set; at 0.9 the dialog closes.
  if (left < 1) {
    Hide();
    return;
  }
  Int<OverlayOperations>().TimerSet(kCountdownHost, left, /*instant=*/false);
  Find(kTimer).StartTimer(kPeriod);
}

void CooldownResetDialog::StopCountdown() {
  // Drops the end action as well, so nothing calls Tick until the next StartCountdown sets it.
  Find(kTimer).StopTimer().SetEndAction({}).SetActive(false);
  Int<OverlayOperations>().TimerHide(kCountdownHost, /*with_anim=*/false);
}

}  // namespace curio::shop
