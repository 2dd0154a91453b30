#pragma once

#include <string>

#include "core/concern.h"

namespace curio::core {

// A sandbox in place of the app store: it sells the pack's "lots" of coins and diamonds, and no money moves.
//
// A purchase is credited at once and reported with "Event_Purchase_Finished" on a later tick, as a store would report
// it, exactly once for each request. A lot that the store does not know is declined, and so is every purchase while the
// store is told to decline, as a player who cancels the payment would have it: the developer setting "store.sandbox"
// set to "decline" does so from the start.
class Bank : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

  void SetDeclining(bool declining) { declining_ = declining; }
  bool declining() const { return declining_; }

 private:
  Value OnGetBankLotsInfo();
  Value OnTryBuyBankLot(const Value& params);
  // The lot whose store id on this platform is `id`, or nothing.
  Value FindLot(std::string_view id) const;
  void Finish(bool result, std::string id, std::string message);

  bool declining_ = false;
};

}  // namespace curio::core
