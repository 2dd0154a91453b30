/*
 * Writes the player's two balances into a dialog's price row, read at once from the item service
 * or taken from each stats message while subscribed.
 */
#include "game/boxes/balance_row.h"

#include "game/logic/services/items.h"
#include "game/ui/widgets/prices.h"

namespace curio::boxes {
namespace {

constexpr std::string_view kStatsChanged = "Event_Logic_PlayerStatsChanged";

}  // namespace

void BalanceRow::ShowCurrent() {
  // A balance that the service cannot give is written as 0, because a set value overwrites the
  // amount on display.
  UpdateStats(Record{{"coins", logic().items().GetPlayerCoins().value_or(0)},
                     {"diamonds", logic().items().GetPlayerDiamonds().value_or(0)}});
}

void BalanceRow::SubscribeUpdateStats() { SubscribeToMessage(kStatsChanged, &BalanceRow::UpdateStats); }

void BalanceRow::UnsubscribeUpdateStats() { UnsubscribeFromMessage(kStatsChanged, &BalanceRow::UpdateStats); }

void BalanceRow::UpdateStats(const Value& stats) {
  const auto update = [this](std::string_view name, const Value& count) {
    // For "int_dialog_common_confirmation" and "gold" the group is
    // "obj_int_dialog_common_confirmation_mid_price_gold".
    const std::string group = Concat("obj_", dialog_, "_mid_price_", name);
    return RowEntry(group, count.IsSet() ? prices().SetAmount(group, count.Number()) : prices().FormAmount(group));
  };
  layout().IconTextForm({update("gold", stats["coins"]), update("diamonds", stats["diamonds"])});
}

}  // namespace curio::boxes
