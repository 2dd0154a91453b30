#pragma once

#include "game/database/query_family.h"

namespace curio {

// database().shop(): the bank's lots, as whole records, and the gifts of the daily bonus.
class ShopQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  // `lot` is the name that this platform's store gives it.
  Value GetBankSlotInfo(std::string_view lot) const;
  std::vector<Value> GetAllBankSlotInfo() const;
  // The rows of the prize wheel, in stored order.
  std::vector<Value> GetBankWheel() const;
  // The gifts by day, from the first day of a run: a reward {name, count} each, or a list of them.
  Value GetDailyBonusRewards() const;
};

}  // namespace curio
