/*
 * Decides from the price flag and the bank's lots whether the sale mark shows, and starts the
 * offer at most once until prices change again.
 */
#include "game/hud/top/sale_icon.h"

#include <algorithm>

#include "game/ports/level_modules.h"
#include "game/ports/shop.h"
#include "game/runtime/modules.h"

namespace curio::hud {

void SaleIcon::Init() {
  const auto* menu = modules().Find<MenuLevelPort>("menu");
  sale_prices_ = menu != nullptr && menu->GetSalePrices();
  offer_due_ = true;
  SubscribeToMessage("Event_Purchase_PricesChanged", &SaleIcon::OnPricesChanged);
}

void SaleIcon::OnPricesChanged(const Value& params) {
  sale_prices_ = params["sale"].Flag();
  offer_due_ = true;
  CheckSale();
}

void SaleIcon::CheckSale() {
  const bool on_sale = HasBonusAmounts() || sale_prices_;
  Find("spr_int_panel_top_rgt_bank_sale").SetActive(on_sale).SetVisible(on_sale);

  const auto& arrange_offer = Int<ShopOperations>().DialogSalesShow;
  // While nobody has published the operation the offer stays due, and a later CheckSale can still
  // make it.
  if (on_sale && offer_due_ && arrange_offer.IsPublished()) {
    offer_due_ = false;
    arrange_offer();
  }
}

bool SaleIcon::HasBonusAmounts() const {
  const Value answer = MessageSend("Request_Logic_GetBankLotsInfo");
  // A lot counts when its new amount is larger, such as 120 against 100; equal amounts do not.
  return std::ranges::any_of(answer["lots"].Items(), [](const Value& lot) {
    return lot.Has("currency_count") && lot["currency_count"].Number() < lot["currency_count_new"].Number();
  });
}

}  // namespace curio::hud
