#pragma once

#include <vector>

#include "core/concern.h"

namespace curio::core {

// The sale bundles: the pack's "bundle_sales", each offered from its level on, bought once, and, if it has a duration,
// gone that long after it was first offered. The list goes out with "Event_BundleSales_Updated" when a level of the
// game has loaded and whenever it changes; a bought bundle's items drop on the map.
class BundleSales : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Tick(double seconds) override;

  // What the player is offered now, as the layer receives it.
  std::vector<Value> Offered();

 private:
  void Announce();
  void StopAnnouncing();
  Value OnTryBuyBundle(const Value& params);
  // Nothing unless the bundle of that id is offered now.
  Value FindOffered(const Value& id);
  Value ToOffer(const Value& bundle);

  bool listening_ = false;
  std::vector<Value> announced_;
};

}  // namespace curio::core
