#pragma once

#include "game/database/query_family.h"

namespace curio {

// database().shop(): the bank's lots, as whole records.
class ShopQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  // `lot` is the name that this platform's store gives it.
  Value GetBankSlotInfo(std::string_view lot) const;
  std::vector<Value> GetAllBankSlotInfo() const;
};

}  // namespace curio
