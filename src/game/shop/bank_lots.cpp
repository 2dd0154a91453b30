/*
 * Turns the store's answer into lots the bank can show. GetLots filters the answer by type and
 * currency, and Parse fills in each lot, adding the regular price from the pack's record.
 * SortingABC and Paginate then work on that list in place; sorting has to come first, since a
 * lot's page and place follow from its position in the list.
 */
#include "game/shop/bank_lots.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "base/text.h"
#include "engine/device.h"
#include "game/database/shop_queries.h"

namespace curio::shop {
namespace {

// Written in lower case, since HasLabel lowers only the lot's label before comparing.
constexpr std::string_view kBestLabels[] = {"best_value", "best value", "best", "bestvalue"};
constexpr std::string_view kPopularLabels[] = {"most_popular", "most popular", "popular"};
constexpr double kNoRecordIndex = 1;

bool HasLabel(const std::vector<std::string>& labels, std::span<const std::string_view> accepted) {
  return std::ranges::any_of(
      labels, [&](const std::string& label) { return std::ranges::find(accepted, ToLower(label)) != accepted.end(); });
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// The cast is needed because std::isdigit is undefined for negative values, which the bytes of a
// currency sign can be where char is signed.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The digits and separators of the first number in the text. A separator counts only between digits.
std::string NumberToken(std::string_view text) {
  // Without a digit this is the text's length, so the loop is skipped and the token stays empty.
  const std::size_t first = std::ranges::find_if(text, IsDigit) - text.begin();
  std::string token;
  for (std::size_t at = first; at < text.size(); ++at) {
    if (IsDigit(text[at])) {
      token += text[at];
      continue;
    }
    // A no-break space, as some stores group digits, is two bytes long.
    const std::size_t width = text.substr(at, 2) == "\xC2\xA0" ? 2 : 1;
    const bool separator = width == 2 || text[at] == '.' || text[at] == ',' || text[at] == ' ' || text[at] == '\'';
    // A separator at the end, or one before something other than a digit, ends the number: "4,99
    // €" gives "4,99".
    if (!separator || at + width >= text.size() || !IsDigit(text[at + width])) break;
    token += text[at] == '.' || text[at] == ',' ? text[at] : ' ';
    // Steps over the second byte of a no-break space; the loop's own increment takes the first.
    at += width - 1;
  }
  return token;
}

}  // namespace

// The last point or comma is the decimal one when one or two digits follow it; every other separator groups digits.
std::optional<double> ParsePriceAmount(std::string_view price) {
  const std::string token = NumberToken(price);
  if (token.empty()) return std::nullopt;
  const std::size_t point = token.find_last_of(".,");
  // "1.299,00" has two digits after the comma, so the comma is decimal. "1,299" has three, so its
  // comma only groups and the amount is 1299.
  const bool has_decimals = point != std::string::npos && token.size() - point - 1 <= 2;
  double amount = 0;
  double scale = 0;
  for (std::size_t at = 0; at < token.size(); ++at) {
    if (!IsDigit(token[at])) continue;
    // All digits are gathered as one whole number, and scale grows tenfold for each decimal:
    // "4.99" becomes 499 over 100. Without decimals scale stays 0 and the amount is returned
    // undivided.
    amount = amount * 10 + (token[at] - '0');
    if (has_decimals && at > point) scale = scale == 0 ? 10 : scale * 10;
  }
  return scale == 0 ? amount : amount / scale;
}

// A lower price is tested last, so it wins over a larger amount when a lot has both. A blank or
// unreadable price on either side leaves the amount's verdict as it is.
LotLabels GetLabelsState(const BankLotInfo& lot) {
  LotLabels labels;
  if (lot.currency_count_new > lot.currency_count) labels.sale = Sale::kAmount;
  if (!IsBlank(lot.price) && !IsBlank(lot.price_old)) {
    const std::optional<double> now = ParsePriceAmount(lot.price);
    const std::optional<double> regular = ParsePriceAmount(lot.price_old);
    if (now && regular && *now < *regular) labels.sale = Sale::kPrice;
  }
  labels.best = HasLabel(lot.labels, kBestLabels);
  labels.popular = HasLabel(lot.labels, kPopularLabels);
  return labels;
}

// The eighth lot has slot 2, so it goes to page 2, row 0, column 2. The sixth has slot 6 and goes
// to page 1, row 1, column 3.
void Paginate(std::vector<BankLotInfo>& lots) {
  for (std::size_t i = 0; i < lots.size(); ++i) {
    const int place = static_cast<int>(i) + 1;
    const int slot = (place - 1) % kLotsOnAPage + 1;
    lots[i].page = (place + kLotsOnAPage - 1) / kLotsOnAPage;
    lots[i].row = slot <= 3 ? 0 : 1;
    lots[i].column = slot <= 3 ? slot : slot - 3;
  }
}

// Rounds up: 7 lots take 2 pages, 6 take 1 and none take 0.
int PageCount(std::size_t lots) { return static_cast<int>((lots + kLotsOnAPage - 1) / kLotsOnAPage); }

std::vector<BankLotInfo> BankLots::GetLots(std::string_view currency) const {
  return GetLots(GetBankLotsInfo(), currency);
}

Value BankLots::GetBankLotsInfo() const { return MessageSend("Request_Logic_GetBankLotsInfo"); }

std::vector<BankLotInfo> BankLots::GetLots(const Value& answer, std::string_view currency) const {
  std::vector<BankLotInfo> lots;
  for (const Value& lot : answer["lots"].Items()) {
    if (lot["type"].TextView() != "bank" || lot["currency"].TextView() != currency) continue;
    lots.push_back(Parse(lot));
  }
  return lots;
}

void BankLots::SortingABC(std::vector<BankLotInfo>& lots) const {
  for (BankLotInfo& lot : lots) {
    // Every lot must have an index before the sort, whose projection reads the optional without a
    // test.
    if (!lot.index) lot.index = GetRecord(lot.id)["index"].AsNumber().value_or(kNoRecordIndex);
  }
  // Stable, so lots of equal index, such as those that fell back to 1, keep the order they came
  // in.
  std::ranges::stable_sort(lots, {}, [](const BankLotInfo& lot) { return *lot.index; });
}

Value BankLots::GetRecord(std::string_view id) const {
  if (id.empty()) return {};
  return database().shop().GetBankSlotInfo(id);
}

BankLotInfo BankLots::Parse(const Value& lot) const {
  BankLotInfo parsed{
      .id = GetNameLot(lot),
      .currency = lot["currency"].Text(),
      .currency_count = lot["currency_count"].Int(),
      .currency_count_new = lot["currency_count_new"].Int(),
      .price = lot["price"].Text(),
      .labels = lot["labels"].Texts(),
      .res = lot["res"].Text(),
      .index = lot["index"].AsNumber(),
  };
  // Looked up by the id parsed above, so it has to follow the initializer.
  parsed.price_old = GetRecord(parsed.id)["price"].Text();
  return parsed;
}

std::string BankLots::GetNameLot(const Value& lot) const {
  if (device().IsIos()) return lot["name_ios"].Text();
  if (device().IsAndroid()) return lot["name_android"].Text();
  return lot["name"].Text();
}

}  // namespace curio::shop
