/*
 * Blocks a dialog from the start of a store purchase until its answer or a ten-second time-out.
 * Start raises the overlay and subscribes; the answer and the timer both end in EndWait, which
 * fades the overlay out and gives the back key its function again. The purchase number and the
 * waiting flag keep an outdated timer from ending a newer wait.
 */
#include "game/shop/purchase_wait.h"

#include <utility>

#include "game/runtime/cmn.h"

namespace curio::shop {
namespace {
constexpr Seconds kFade = 0.3;
constexpr Seconds kTimeOut = 10;
constexpr std::string_view kFinished = "Event_Purchase_Finished";
}  // namespace

PurchaseWait::PurchaseWait(Context& context, std::string dialog, AfterTimeOut after_time_out)
    : GameComponent(context), dialog_(std::move(dialog)), after_time_out_(after_time_out) {}

void PurchaseWait::Reset() {
  StopListening();
  waiting_ = false;
  on_answer_ = {};
}

void PurchaseWait::Start(Callback<void(bool result)> on_answer) {
  on_answer_ = std::move(on_answer);
  waiting_ = true;
  const int purchase = ++purchase_;
  Overlay().SetInput(true).AttachTo(Find(dialog_)).AnimateTo(Channel::kAlpha, 1.0, kFade);
  cmn().waiting().SetWaitingCloseState(true);
  SubscribeToMessage(kFinished, &PurchaseWait::OnPurchaseFinished);
  logic().Timer_Sleep(kTimeOut, [this, purchase] { OnTimeOut(purchase); });
}

void PurchaseWait::OnPurchaseFinished(const Value& params) {
  if (params.IsNothing()) return;
  StopListening();
  EndWait();
  // A copy, since the answer may start the next purchase.
  const Callback<void(bool result)> on_answer = on_answer_;
  if (on_answer) on_answer(params["result"].Flag());
}

void PurchaseWait::OnTimeOut(int purchase) {
  // Timers are not cancelled, so an old one can still fire: if purchase 1 is answered and purchase
  // 2 starts, timer 1 compares 1 with 2 and leaves the new wait alone.
  if (purchase != purchase_ || !waiting_) return;
  if (after_time_out_ == AfterTimeOut::kStopListening) StopListening();
  EndWait();
}

void PurchaseWait::StopListening() { UnsubscribeFromMessage(kFinished, &PurchaseWait::OnPurchaseFinished); }

void PurchaseWait::EndWait() {
  // A late answer heard after a time-out gets here with the wait already over, and the fade must
  // not run twice.
  if (!waiting_) return;
  waiting_ = false;
  const Object overlay = Overlay();
  overlay.AnimateTo(Channel::kAlpha, 0.0, kFade, Ease::kLinear, [this, overlay] {
    overlay.SetInput(false).Detach();
    cmn().waiting().SetWaitingCloseState(false);
  });
}

Object PurchaseWait::Overlay() const { return Find(Concat("obj_", dialog_, "_waiting")); }

}  // namespace curio::shop
