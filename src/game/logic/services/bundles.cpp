/*
 * Keeps the latest list of bundles on sale, rebuilt in full from each update that the core sends.
 */
#include "game/logic/services/bundles.h"

namespace curio {

void Bundles::Init() { SubscribeDirectly("Event_BundleSales_Updated", &Bundles::Handle_Event_BundleSales_Updated); }

void Bundles::Handle_Event_BundleSales_Updated(const Value& params) {
  // Bundles absent from the update disappear, and references to elements of the old list become
  // invalid.
  bundles_.clear();
  for (const Value& bundle : params["bundles"].Items()) {
    bundles_.push_back({.id = bundle["id"],
                        .name = bundle["name"].Text(),
                        .items = ParseItemCounts(bundle["items"]),
                        .price = ParseItemPrice(bundle["price"]).value_or(ItemPrice{}),
                        .icon = bundle["resources"]["icon"].Text(),
                        .show = bundle["resources"]["show"].Flag(),
                        .time = bundle["time"].AsNumber()});
  }
  // Sent last, so that a handler calling GetBundles finds the new list.
  MessageSend("Event_BundleSales_Updated_Zevrin");
}

}  // namespace curio
