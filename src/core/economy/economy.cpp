/*
 * Keeps the count and the unlocked mark of each item the player holds. Gains and losses during
 * play meet in Change, which writes the new counts and then has Announce send the events and
 * report to Progress. Change itself checks nothing, so its callers must first limit the amounts:
 * Add by the cap and Take and Spend by what is held. Start and KeepSavedInRange write to the
 * records directly and so announce nothing.
 */
#include "core/economy/economy.h"

#include <algorithm>
#include <cstdint>

#include "core/actions.h"
#include "core/economy/profile.h"
#include "core/progress.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {
constexpr std::string_view kHoldings = "player/items:name";
// Also the highest total that a purchase may cost; it fits in an int, so a total that passes the
// test can be narrowed.
constexpr int kMostOfAnItem = 999'999'999;
// On the holding of an avatar that every player owns from the first day, once it has been given.
constexpr std::string_view kStartGiven = "start_given";
constexpr std::string_view kItemCountChanged = "Event_Logic_PlayerItemCountChanged";

struct Currency {
  std::string_view item;
  std::string_view count_event;
  std::string_view stats_field;
};
constexpr Currency kCurrencies[] = {{"coin", "Event_Logic_PlayerCoinCountChanged", "coins"},
                                    {"diamond", "Event_Logic_PlayerDiamondCountChanged", "diamonds"},
                                    {"essence", kItemCountChanged, "essence"}};

// Null means an ordinary item, which has no count event of its own and no stats field.
const Currency* FindCurrency(std::string_view item) {
  for (const Currency& currency : kCurrencies) {
    if (currency.item == item) return &currency;
  }
  return nullptr;
}

// One entry an item, and none for what is free.
std::vector<ItemCount> Totals(const std::vector<ItemCount>& cost) {
  // Spend compares each entry with the holding by itself, so repeated items must be added up
  // first. Coin 5, coin 7 and diamond 0 become the single entry coin 12.
  std::vector<ItemCount> totals;
  for (const ItemCount& part : cost) {
    if (part.count < 1) continue;
    const auto same =
        std::find_if(totals.begin(), totals.end(), [&](const auto& sum) { return sum.name == part.name; });
    if (same == totals.end()) {
      totals.push_back(part);
    } else {
      same->count += part.count;
    }
  }
  return totals;
}
}  // namespace

void Economy::Connect() {
  Answer("Request_Logic_TryBuyItem", &Economy::OnTryBuyItem);
  Answer("Request_Logic_CheatGetItem", &Economy::OnCheatGetItem);
  Listen("Command_GameModel_ChangeItemCount", &Economy::OnChangeItemCount);

  QmItem& qm = Qm<QmItem>();
  qm.GetDayLimit = [this](const std::string& item) { return records().Find("items:name", item)["day_limit"].Int(); };
  qm.SetUnlocked = [this](const std::string& item, bool unlocked) { SetUnlocked(item, unlocked); };

  Actions& actions = Get<Actions>();
  actions.Define("give_item", [this](const Value& action) { Add(action["name"].Text(), action["count"].Int(1)); });
  actions.Define("take_item", [this](const Value& action) { Take(action["name"].Text(), action["count"].Int(1)); });
  actions.Define("unlock_item", [this](const Value& action) { SetUnlocked(action["name"].Text(), true); });
}

void Economy::KeepSavedInRange(std::vector<std::string>& mends) {
  for (const Value& held : records().All("player/items")) {
    // A value comes back only where the saved count needs mending, so good records are left alone.
    if (const std::optional<int> count = MendedWhole(held["count"], 0, kMostOfAnItem)) {
      mends.push_back(Concat(held["count"].Describe(), " of ", held["name"].Describe(), ", read as ", *count));
      records().Put(kHoldings, held["name"], Record{{"count", *count}});
    }
  }
}

// At every start, so that an older save gets the items that the pack has gained since, and the avatars that the pack
// has since made every player's own from the first day. Such an avatar is given once: its holding keeps the mark.
void Economy::Start() {
  for (const Value& item : records().All("items")) {
    const Value held = records().Find(kHoldings, item["name"]);
    const int start_count = item["start_count"].Int();
    const bool first_day_avatar = item["type"].TextView() == "IT_Avatar" && start_count >= 1;
    if (held.IsNothing()) {
      Value holding = Record{{"count", start_count}, {"unlocked", !item["locked"].Flag()}};
      if (first_day_avatar) holding.Set(kStartGiven, true);
      records().Put(kHoldings, item["name"], std::move(holding));
    } else if (first_day_avatar && !held[kStartGiven].Flag()) {
      Value holding = Record{{std::string(kStartGiven), true}};
      // A player who already has the avatar gets only the mark, and one with a count of 0 gets the
      // start count too. The mark makes later starts skip it, even if the count has dropped to 0
      // again.
      if (held["count"].Int() == 0) holding.Set("count", start_count);
      records().Put(kHoldings, item["name"], std::move(holding));
    }
  }
}

bool Economy::IsItem(std::string_view name) const { return records().Find("items:name", name).IsSet(); }

int Economy::Count(std::string_view item) const { return records().Find(kHoldings, item)["count"].Int(); }

void Economy::Add(std::string_view item, int count) {
  // Experience is not kept as a holding, so it leaves before the cap and the item test.
  if (item == "experience") return Get<Profile>().AddExperience(count);
  // Only the room left under the cap is added: with 999,999,990 held, adding 20 gives 9. At the
  // cap, or for a count below 1, nothing is written or announced.
  const int added = std::min(count, kMostOfAnItem - Count(item));
  if (added > 0 && IsItem(item)) Change({{std::string(item), added}});
}

void Economy::Add(const std::vector<ItemCount>& items) {
  for (const ItemCount& item : items) Add(item.name, item.count);
}

bool Economy::Spend(const std::vector<ItemCount>& cost) {
  std::vector<ItemCount> totals = Totals(cost);
  for (ItemCount& total : totals) {
    // Every total is tested before Change is called, so a shortfall in the last one leaves the
    // earlier ones untaken. The first shortfall ends the search and is the only one announced.
    if (const int held = Count(total.name); held < total.count) {
      MessageSend("Event_Logic_NotEnoughItem",
                  Record{{"item", total.name}, {"count", held}, {"need_count", total.count}});
      return false;
    }
    // The sign is turned in place, which makes the list of costs the list of deltas for Change.
    total.count = -total.count;
  }
  Change(totals);
  return true;
}

void Economy::Take(std::string_view item, int count) {
  if (const int taken = std::min(count, Count(item)); taken > 0) Change({{std::string(item), -taken}});
}

bool Economy::IsUnlocked(std::string_view item) const { return records().Find(kHoldings, item)["unlocked"].Flag(); }

void Economy::SetUnlocked(std::string_view item, bool unlocked) {
  if (IsItem(item)) records().Put(kHoldings, item, Record{{"unlocked", unlocked}});
}

// All is written before anyone is told, since a listener may spend in its turn.
void Economy::Change(const std::vector<ItemCount>& deltas) {
  // Count is read afresh for each entry, so two deltas for the same item would both take effect.
  for (const ItemCount& delta : deltas)
    records().Put(kHoldings, delta.name, Record{{"count", Count(delta.name) + delta.count}});
  for (const ItemCount& delta : deltas) Announce(delta);
}

void Economy::Announce(const ItemCount& delta) {
  const Currency* currency = FindCurrency(delta.name);
  // The count is read when the message is sent. If an earlier listener has changed the holding, it
  // shows the newer count, while the delta still describes this change.
  MessageSend(currency ? currency->count_event : kItemCountChanged,
              Record{{"name", delta.name}, {"count", Count(delta.name)}, {"delta", delta.count}});
  if (currency) MessageSend("Event_Logic_PlayerStatsChanged", Value().Set(currency->stats_field, Count(delta.name)));
  // Progress gets the direction as the kind of deed and the amount as a positive number.
  Get<Progress>().Report(
      {delta.count > 0 ? DeedKind::kGainItem : DeedKind::kLoseItem, delta.name, std::abs(delta.count)});
}

std::optional<ItemPrice> Economy::UnitPrice(std::string_view item, std::string currency) const {
  const std::optional<ItemPrice> price = ParseItemPrice(records().Find("items:name", item)["price"]);
  // No price, or one below 1, means the item cannot be bought, not that it is free.
  if (!price || price->count < 1) return std::nullopt;
  if (currency == "dimond") currency = "diamond";  // as the puzzle packs dialog spells it
  if (currency.empty() || currency == price->currency) return price;

  // The setting is named after both currencies. An item at 3 diamonds asked for in coins reads
  // "diamond2coin_multiplier"; a rate of 100 gives 300 coins. Without a rate of at least 1 there
  // is no price in that currency.
  const int rate = records().Setting(Concat(price->currency, '2', currency, "_multiplier")).Int();
  if (rate < 1) return std::nullopt;
  return ItemPrice{currency, price->count * rate};
}

Value Economy::OnTryBuyItem(const Value& params) {
  const std::string item = params["name"].Text();
  const int count = params["count"].Int(1);
  const std::optional<ItemPrice> unit = UnitPrice(item, params["currency"].Text());
  if (!unit || count < 1) return Refused();

  // Multiplied in 64 bits, since 2,000,000 times 2,000 is 4,000,000,000, more than a 32-bit int
  // holds. The limit is tested before the cast for the same reason.
  const std::int64_t total = std::int64_t{unit->count} * count;
  if (total > kMostOfAnItem || !Pay({unit->currency, static_cast<int>(total)})) return Refused();
  Add(item, count);
  core().SaveSoon();
  return Accepted().Set("name", item).Set("count", count);
}

void Economy::OnChangeItemCount(const Value& params) {
  const std::string item = params["item"].Text();
  const int count = params["count"].Int();
  if (count > 0) return Add(item, count);
  // The loss is limited to what is held before its sign is turned: -5 with 3 held becomes -3, and
  // Take gets 3. This order also avoids negating the lowest int, which has no positive
  // counterpart.
  Take(item, -std::max(count, -Count(item)));
}

Value Economy::OnCheatGetItem(const Value& params) {
  const std::string item = params["item"].Text();
  const int count = params["count"].Int();
  // Add ignores an unknown item or a low count silently, so both are tested here to give a true
  // answer.
  if (!IsItem(item) || count < 1) return Refused();
  Add(item, count);
  return Accepted();
}

}  // namespace curio::core
