#pragma once

#include <string>

#include "base/callback.h"
#include "game/logic/access.h"

namespace curio::shop {

// The wait for the store's answer to the purchase of a bank lot. The dialog's overlay "obj_<dialog>_waiting" takes its
// input and the back key closes nothing until "Event_Purchase_Finished" comes, or for ten seconds at most.
class PurchaseWait : public GameComponent {
 public:
  // What a time-out leaves: a late answer is still heard, or it is not.
  enum class AfterTimeOut { kKeepListening, kStopListening };

  PurchaseWait(Context& context, std::string dialog, AfterTimeOut after_time_out);

  // From the module's Init: the last level took the overlay and the subscription with it.
  void Reset();
  // `on_answer` runs with the store's result, for each answer heard; it replaces the last one.
  void Start(Callback<void(bool result)> on_answer);
  bool IsWaiting() const { return waiting_; }

 private:
  void OnPurchaseFinished(const Value& params);
  void OnTimeOut(int purchase);
  void StopListening();
  void EndWait();
  Object Overlay() const;

  std::string dialog_;
  AfterTimeOut after_time_out_;
  Callback<void(bool result)> on_answer_;
  bool waiting_ = false;
  int purchase_ = 0;  // counts the starts, so that a time-out ends only the wait of its own purchase
};

}  // namespace curio::shop
