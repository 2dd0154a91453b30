/*
 * Writes the player's balances into a row of groups and lays the row out. ShowCurrent builds a
 * stats record from the item service and passes it to OnStatsChanged, the handler that Follow
 * subscribes to the stats event, so both ways write and arrange alike. NamesOf ties each balance
 * to its group and to its field in the event.
 */
#include "game/shop/balance_row.h"

#include <utility>

#include "game/logic/services/items.h"
#include "game/ui/widgets/prices.h"

namespace curio::shop {
namespace {

constexpr std::string_view kStatsChanged = "Event_Logic_PlayerStatsChanged";

struct BalanceNames {
  std::string_view group;        // the last word of the group's name
  std::string_view stats_field;  // of the stats event
};

// A new balance needs a case here and in ShowCurrent; without one, its names are empty.
constexpr BalanceNames NamesOf(BalanceRow::Balance balance) {
  switch (balance) {
    case BalanceRow::Balance::kCoins:
      return {"gold", "coins"};
    case BalanceRow::Balance::kDiamonds:
      return {"diamonds", "diamonds"};
    case BalanceRow::Balance::kEssence:
      return {"essence", "essence"};
  }
  return {};
}

}  // namespace

BalanceRow::BalanceRow(Context& context, std::string prefix, std::vector<Balance> balances, Writing writing)
    : GameComponent(context), prefix_(std::move(prefix)), balances_(std::move(balances)), writing_(writing) {}

void BalanceRow::ShowCurrent() {
  Items& items = logic().items();
  const auto current = [&items](Balance balance) {
    switch (balance) {
      case Balance::kCoins:
        return items.GetPlayerCoins().value_or(0);
      case Balance::kDiamonds:
        return items.GetPlayerDiamonds().value_or(0);
      case Balance::kEssence:
        return items.GetPlayerEssences().value_or(0);
    }
    return 0;
  };
  Value stats;
  for (const Balance balance : balances_) stats.Set(NamesOf(balance).stats_field, current(balance));
  OnStatsChanged(stats);
}

void BalanceRow::Follow() { SubscribeToMessage(kStatsChanged, &BalanceRow::OnStatsChanged); }

void BalanceRow::StopFollowing() { UnsubscribeFromMessage(kStatsChanged, &BalanceRow::OnStatsChanged); }

void BalanceRow::OnStatsChanged(const Value& stats) {
  std::vector<RowEntry> row;
  for (const Balance balance : balances_) {
    const Value& count = stats[NamesOf(balance).stats_field];
    const std::string group = GroupOf(balance);
    // The layout needs the width of each group, also of those the event leaves out. If only
    // "coins" is set, the gold group is rewritten and the others are just measured with the text
    // they have.
    row.emplace_back(group, count.IsSet() ? Write(balance, count.Int()) : prices().FormAmount(group));
  }
  layout().IconTextForm(row);
}

double BalanceRow::Write(Balance balance, int count) const {
  const std::string group = GroupOf(balance);
  if (writing_ == Writing::kText) return prices().SetAmount(group, count);
  // Replaces only the argument, so the words of the display string around the number stay. Unlike
  // SetAmount above, this does not give the width, hence the separate FormAmount.
  Find(ObjectName(group).Part("txt", "_count")).SetParam(0, FormattingNumber(count));
  return prices().FormAmount(group);
}

std::string BalanceRow::GroupOf(Balance balance) const { return Concat(prefix_, NamesOf(balance).group); }

}  // namespace curio::shop
