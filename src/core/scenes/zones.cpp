/*
 * Completes zones on request: a zone of the map that the player owns takes its required items,
 * then counts the completion and grants its rewards. The cheat takes the same path without the
 * payment.
 */
#include "core/scenes/zones.h"

#include "core/economy/economy.h"
#include "core/economy/rewards.h"
#include "core/map/map_objects.h"
#include "core/progress.h"

namespace curio::core {
namespace {

constexpr std::string_view kSaved = "player/zz:name";

}  // namespace

void Zones::Connect() {
  Answer("Request_Logic_TryCompleteZZ", &Zones::OnTryComplete);
  Answer("Request_Logic_CheatCompleteZz", &Zones::OnCheatComplete);
}

int Zones::Completions(std::string_view zone) const { return records().Find(kSaved, zone)["completed"].Int(); }

Value Zones::OnTryComplete(const Value& params) {
  const std::string zone = params["zz_name"].Text();
  const Value rule = records().Find("map:name", zone);
  if (rule["type"].TextView() != "zz" || !Get<MapObjects>().IsOwned(zone)) return Refused();
  // Spending comes last among the checks, so a zone of the wrong type or not owned costs nothing.
  if (!Get<Economy>().Spend(ParseItemCounts(rule["required_items"]))) return Refused();
  return Win(zone, rule);
}

// Without the items that the zone asks for.
Value Zones::OnCheatComplete(const Value& params) {
  const std::string zone = params["zz_name"].Text();
  const Value rule = records().Find("map:name", zone);
  if (rule["type"].TextView() != "zz" || !Get<MapObjects>().IsOwned(zone)) return Refused();
  return Win(zone, rule);
}

Value Zones::Win(std::string_view zone, const Value& rule) {
  // The count goes up with each win, and a zone completed before is not turned away here.
  records().Put(kSaved, zone, Record{{"completed", Completions(zone) + 1}});
  Get<Rewards>().Grant("coin", rule["reward_coins"].Int(), zone);
  for (const auto& [item, count] : ParseItemCounts(rule["reward_items"])) {
    if (Get<Economy>().IsUnlocked(item)) Get<Rewards>().Grant(item, count, zone);
  }
  // The deed follows the count and the rewards, so what reacts to it sees the zone as completed.
  Get<Progress>().Report({DeedKind::kCompleteZone, std::string(zone)});
  core().SaveSoon();
  return Accepted();
}

}  // namespace curio::core
