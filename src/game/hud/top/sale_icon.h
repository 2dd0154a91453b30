#pragma once

#include "game/runtime/component.h"

namespace curio::hud {

// Marks the bank button while the bank sells cheaper or gives more, and arranges the sale's offer once for each change
// of prices.
class SaleIcon : public Component {
 public:
  using Component::Component;

  void Init();
  void CheckSale();

 private:
  void OnPricesChanged(const Value& params);
  bool HasBonusAmounts() const;

  bool sale_prices_ = false;  // as last reported
  bool offer_due_ = true;
};

}  // namespace curio::hud
