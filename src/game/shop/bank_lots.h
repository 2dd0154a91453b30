#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/access.h"

namespace curio::shop {

enum class Sale { kNone, kAmount, kPrice };

struct LotLabels {
  Sale sale = Sale::kNone;
  bool best = false;
  bool popular = false;
};

// A lot of coins or diamonds as the store reports it, with what the bank works out for it.
struct BankLotInfo {
  std::string id;        // the store's name of it on this platform
  std::string currency;  // "coin" or "diamond"
  int currency_count = 0;
  int currency_count_new = 0;  // a promotion's amount; 0 without one
  std::string price;           // the store's, written as the store writes it; may be blank
  std::string price_old;       // the regular price, from the pack's record of the lot
  std::vector<std::string> labels;
  std::string res;
  std::optional<double> index;
  // Where it stands: six to a page, three to a row.
  int page = 0;    // from 1
  int column = 0;  // 1 to 3
  int row = 0;     // 0 or 1
};

inline constexpr int kLotsOnAPage = 6;

// The amount in a price such as "$4.99", "4,99 €" or "1.299,00 ₽"; nothing when the text holds none.
std::optional<double> ParsePriceAmount(std::string_view price);
// Reads `price_old`, which must be set.
LotLabels GetLabelsState(const BankLotInfo& lot);
// Gives each lot, in the order given, its page and its place on the page.
void Paginate(std::vector<BankLotInfo>& lots);
int PageCount(std::size_t lots);

// The store's lots as the bank and the no-money dialog offer them.
class BankLots : public DataComponent {
 public:
  using DataComponent::DataComponent;

  // Asks the core afresh. The lots of type "bank" in that currency, in the store's order, with their regular prices.
  std::vector<BankLotInfo> GetLots(std::string_view currency) const;
  std::vector<BankLotInfo> GetLots(const Value& answer, std::string_view currency) const;
  // The core's answer, {lots}.
  Value GetBankLotsInfo() const;
  // Orders the lots by index. One without an index takes its record's, or 1, and keeps it.
  void SortingABC(std::vector<BankLotInfo>& lots) const;
  // The pack's record of the lot; nothing without one.
  Value GetRecord(std::string_view id) const;

 private:
  BankLotInfo Parse(const Value& lot) const;
  std::string GetNameLot(const Value& lot) const;
};

}  // namespace curio::shop
