/*
 * Lists the pack's lots and sells them. A purchase finds its lot by store id, checks that the lot
 * may be sold and that the store is not declining, then credits the economy and asks for a save.
 * Each way out of a purchase passes through Finish, so the event goes out whether the answer
 * accepts or refuses.
 */
#include "core/store/bank.h"

#include <algorithm>

#include "core/economy/economy.h"
#include "engine/device.h"

namespace curio::core {
namespace {

std::string_view StoreIdField(const Device& device) {
  if (device.IsIos()) return "name_ios";
  if (device.IsAndroid()) return "name_android";
  return "name";
}

bool IsSold(const Value& lot) {
  const std::string currency = lot["currency"].Text();
  return lot["type"].Text() == "bank" && (currency == "coin" || currency == "diamond");
}

}  // namespace

void Bank::Connect() {
  declining_ = device().ConfigurationValue("store.sandbox") == "decline";
  Answer("Request_Logic_GetBankLotsInfo", &Bank::OnGetBankLotsInfo);
  Answer("Request_Logic_TryBuyBankLot", &Bank::OnTryBuyBankLot);
}

// The store's price of a lot is its "store_price" where the pack sets one, as during a sale, and its regular price
// otherwise.
Value Bank::OnGetBankLotsInfo() {
  Value lots = List{};
  for (Value lot : records().All("lots")) {
    if (lot.Has("store_price")) lot.Set("price", lot["store_price"]);
    lots.Append(lot.Set("store_price", {}).Set("description", {}));
  }
  return Record{{"lots", lots}};
}

Value Bank::OnTryBuyBankLot(const Value& params) {
  const std::string id = params["id"].Text();
  const Value lot = FindLot(id);
  // This test comes before the one for declining, so an unknown lot is told as unknown even while
  // the store declines.
  if (lot.IsNothing() || !IsSold(lot)) {
    Finish(false, id, "unknown lot");
    return Refused();
  }
  if (declining_) {
    Finish(false, id, "declined");
    return Refused();
  }
  // The larger of the two counts is credited: 100 and 150 give 150.
  const int amount = std::max(lot["currency_count"].Int(), lot["currency_count_new"].Int());
  Get<Economy>().Add(lot["currency"].Text(), amount);
  core().SaveSoon();
  Finish(true, id, "delivered");
  return Accepted();
}

Value Bank::FindLot(std::string_view id) const {
  // Otherwise an empty id would match a lot whose own store id is empty.
  if (id.empty()) return {};
  const std::string_view field = StoreIdField(device());
  const std::vector<Value> lots = records().All("lots");
  const auto found = std::ranges::find_if(lots, [&](const Value& lot) { return lot[field].Text() == id; });
  return found == lots.end() ? Value() : *found;
}

void Bank::Finish(bool result, std::string id, std::string message) {
  SendLater("Event_Purchase_Finished",
            Record{{"result", result}, {"id", std::move(id)}, {"message", std::move(message)}});
}

}  // namespace curio::core
