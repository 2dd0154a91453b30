/*
 * Reads the shop's content: lots, prize wheel and daily gifts.
 */
#include "game/database/shop_queries.h"

#include "engine/device.h"
#include "engine/engine.h"

namespace curio {

Value ShopQueries::GetBankSlotInfo(std::string_view lot) const {
  const Device& device = engine().device();
  // The same lot can have a different name on each platform, so the platform picks the field to
  // search; others use the plain name.
  if (device.IsIos()) return Lookup("lots:name_ios", lot);
  if (device.IsAndroid()) return Lookup("lots:name_android", lot);
  return Lookup("lots:name", lot);
}

std::vector<Value> ShopQueries::GetAllBankSlotInfo() const { return All("lots:name"); }

std::vector<Value> ShopQueries::GetBankWheel() const { return All("bank_wheel"); }

Value ShopQueries::GetDailyBonusRewards() const {
  const std::vector<Value> records = All("daily_bonus");
  // Only the first record counts, and without one the answer is an empty list.
  return records.empty() ? Value(List()) : records.front()["rewards"];
}

}  // namespace curio
