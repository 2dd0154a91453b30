/*
 * Answers questions about amulets and carries out the two purchases, a charge and the early end of
 * a cooldown. Item records are turned into AmuletInfo by ReadAmulet, and most queries go through
 * GetAmuletInfo to find the modifier or the prices. The active state comes from the modifier,
 * while the cooldown is a time event found by the key that CooldownToken builds. A purchase first
 * checks state and funds, and then sends the payment as a message.
 */
#include "game/models/amulet_model.h"

#include <algorithm>
#include <cmath>

#include "engine/calendar.h"
#include "engine/time_events.h"
#include "game/database/item_queries.h"
#include "game/ports/qm.h"

namespace curio {
namespace {

// A price needs both currency and count; with one of them missing it is nullopt, and TryCharge
// refuses the amulet. A cooldown without a currency is priced in diamonds.
AmuletInfo ReadAmulet(const Value& record) {
  const Value& price = record["price"];
  const Value& cooldown = record["cooldown"];
  const bool has_price = price.Has("currency") && price.Has("count");
  return {.name = record["name"].Text(),
          .modifier = record["modifier"].Text(),
          .price = has_price ? std::optional(ItemPrice{price["currency"].Text(), price["count"].Int()}) : std::nullopt,
          .cooldown = {cooldown["time"].AsNumber(), cooldown["count"].Number(), cooldown["currency"].Text("diamond")},
          .disabled = record["disabled"].IsSet(),
          .event = record["event"].IsSet() ? std::optional(record["event"].Text()) : std::nullopt};
}

// Scheduling, queries and cancelling must all use this key, or a running cooldown would not be
// found.
std::string CooldownToken(std::string_view amulet) { return Concat(amulet, "_cooldown"); }

}  // namespace

std::vector<AmuletInfo> AmuletModel::GetAllAmulets() const {
  std::vector<AmuletInfo> amulets;
  for (const Value& record : database().items().GetItemsByType("IT_Amulet")) amulets.push_back(ReadAmulet(record));
  std::erase_if(amulets, [](const AmuletInfo& amulet) { return amulet.disabled; });
  return amulets;
}

std::optional<AmuletInfo> AmuletModel::GetAmuletInfo(std::string_view amulet) const {
  const Value record = database().items().GetAmuletInfo(amulet);
  return record.IsNothing() ? std::nullopt : std::optional(ReadAmulet(record));
}

bool AmuletModel::IsAmuletActive(std::string_view amulet) const {
  const std::optional<AmuletInfo> info = GetAmuletInfo(amulet);
  return info && Qm<QmModifier>().IsActive(info->modifier);
}

Seconds AmuletModel::GetAmuletActiveTime(std::string_view amulet) const {
  const std::optional<AmuletInfo> info = GetAmuletInfo(amulet);
  return info ? time_events().Remaining("modifier_" + info->modifier) : TimeEvents::kNoSuchEvent;
}

// The time event exists from the moment of the charge, so the active state has to be ruled out
// first.
bool AmuletModel::IsAmuletCooldown(std::string_view amulet) const {
  return !IsAmuletActive(amulet) && time_events().Exists(CooldownToken(amulet));
}

Seconds AmuletModel::GetAmuletCooldownTime(std::string_view amulet) const {
  return time_events().Remaining(CooldownToken(amulet));
}

std::optional<ItemPrice> AmuletModel::GetAmuletDropCooldownPrice(std::string_view amulet) const {
  const std::optional<AmuletInfo> info = GetAmuletInfo(amulet);
  if (!info) return std::nullopt;
  // A missing event is reported as a negative time, which is raised to 0 here and so gives a price
  // of 0.
  const Seconds remaining = std::max(GetAmuletCooldownTime(amulet), 0.0);
  // Rounded up, so a started unit is paid in full: 61 seconds at 1 per minute give 1.02 and cost
  // 2, and 90 seconds at 2 per minute cost 3.
  const int count = static_cast<int>(std::ceil(remaining * info->cooldown.count / kSecondsPerMinute));
  return ItemPrice{info->cooldown.currency, std::max(count, 0)};
}

// Charges a ready amulet. An active or cooling amulet, an unknown name, a missing price or
// cooldown time, and a lack of funds are refused before the core is asked.
bool AmuletModel::TryCharge(std::string_view amulet) {
  if (IsAmuletActive(amulet) || IsAmuletCooldown(amulet)) return false;
  const std::optional<AmuletInfo> info = GetAmuletInfo(amulet);
  if (!info || !info->price || !info->cooldown.time || !CanAfford(*info->price)) return false;
  // The core may refuse, so the price is taken only afterwards.
  if (!Qm<QmModifier>().Start(info->modifier)) return false;

  Pay(*info->price);
  // The cooldown starts together with the modifier. If the modifier lasts 600 seconds and the
  // cooldown 3600, the player waits 3000 more after the effect ends.
  time_events().Schedule(CooldownToken(amulet), TimeBase::kGlobal, *info->cooldown.time, "Event_Amulet_DropCooldown",
                         Record{{"name", amulet}});
  Qm<QmLog>().Send(Concat("amulet.charge.", amulet), Record{{"v", 1}});
  MessageSend("Command_Logic_IncreaseAchievement", Record{{"type", "AT_UseAmulets"}, {"value", 1}});
  return true;
}

bool AmuletModel::TryDropCooldown(std::string_view amulet) {
  const std::optional<ItemPrice> price = GetAmuletDropCooldownPrice(amulet);
  // The price alone does not show that there is something to drop, since it is also given for
  // ready and active amulets. Hence the separate test of the state.
  if (!IsAmuletCooldown(amulet) || !price || !CanAfford(*price)) return false;

  Pay(*price);
  time_events().Cancel(CooldownToken(amulet));
  Qm<QmLog>().Send(Concat("amulet.cooldown_drop.", amulet), Record{{"v", 1}});
  return true;
}

bool AmuletModel::CanAfford(const ItemPrice& price) const {
  return database().items().GetItemCount(price.currency) >= price.count;
}

// Sends the price as a negative change and checks no funds itself, so callers must ask CanAfford
// first.
void AmuletModel::Pay(const ItemPrice& price) {
  MessageSend("Command_GameModel_ChangeItemCount", Record{{"item", price.currency}, {"count", -price.count}});
}

}  // namespace curio
