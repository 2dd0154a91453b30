/*
 * Moves each set through three states, current, collected and closed, and checks the saved state
 * before each step. The state and the placed parts live in the player's records alone, so the
 * object itself remembers nothing between calls. Parts are paid for from Economy's counts, a
 * finished set pays out through Rewards, and the set's own deed goes to Progress last, when its
 * records are already written.
 */
#include "core/collections/sets.h"

#include <algorithm>

#include "core/actions.h"
#include "core/economy/economy.h"
#include "core/economy/rewards.h"
#include "core/map/map_objects.h"
#include "core/progress.h"

namespace curio::core {
namespace {

constexpr std::string_view kRules = "mtgs:name";
constexpr std::string_view kSaved = "player/mtgs:name";
constexpr std::string_view kCurrent = "MTGS_Current";
constexpr std::string_view kCollected = "MTGS_Collected";

bool IsPlaced(const Value& part) { return part["setted"].Flag(); }

}  // namespace

void Sets::Connect() {
  Get<Actions>().Define("start_set", [this](const Value& action) { Begin(action["name"].Text()); });
  Listen("Event_Logic_MTGOpened", &Sets::OnOpened);
  Answer("Request_Logic_TrySetMTGComp", &Sets::OnTrySetPart);
  Answer("Request_Logic_TryUseMTG", &Sets::OnTryUse);
}

void Sets::Begin(std::string_view set) {
  const Value rule = records().Find(kRules, set);
  // A saved record in whatever state stops a second start, so the placed parts of a set in
  // progress, or of a closed one, are not reset.
  if (rule.IsNothing() || !records().Find(kSaved, set).IsNothing()) return;

  Value parts = List{};
  for (const Value& part : rule["comps"].Items()) parts.Append(Record{{"name", part["name"]}, {"setted", false}});
  // The parts go in before Enter, so a listener to the state message already finds them.
  records().Put(kSaved, set, Record{{"comps", parts}});
  Enter(set, kCurrent);
}

bool Sets::PlacePart(std::string_view set, std::string_view part) {
  // The count is tested here because Take reports no failure: with nothing held it simply takes
  // nothing.
  if (!IsIn(set, kCurrent) || Get<Economy>().Count(part) < 1) return false;
  std::vector<Value> parts = records().Find(kSaved, set)["comps"].Items();
  // Picks the first unfilled entry of that name. If a set lists the same part twice, two calls
  // fill two entries, and a third is refused before an item is taken.
  const auto gap = std::ranges::find_if(
      parts, [part](const Value& each) { return each["name"].TextView() == part && !IsPlaced(each); });
  if (gap == parts.end()) return false;

  gap->Set("setted", true);
  records().Put(kSaved, set, Record{{"comps", parts}});
  Get<Economy>().Take(part, 1);
  if (std::ranges::all_of(parts, IsPlaced)) Enter(set, kCollected);
  Get<Progress>().Report({DeedKind::kPlaceSetPart, std::string(part)});
  return true;
}

bool Sets::Use(std::string_view set) {
  const Value rule = records().Find(kRules, set);
  if (!IsIn(set, kCollected) || rule["location"].Text() != Get<MapObjects>().CurrentRoom()) return false;

  // Closing comes before the rewards, so a second request made by a listener is already refused
  // and the rewards are granted once.
  Enter(set, kClosed);
  Get<MapObjects>().SetState(set, MapObjectState::kOwned);
  Get<Rewards>().Grant(ParseItemCounts(rule["reward_items"]), set);
  Get<Progress>().Report({DeedKind::kUseSet, std::string(set)});
  return true;
}

// Looks at each saved set whatever its state, so parts in closed sets still count.
int Sets::PlacedCount(std::string_view part) const {
  int placed = 0;
  for (const Value& set : records().All("player/mtgs")) {
    placed += static_cast<int>(std::ranges::count_if(
        set["comps"].Items(), [part](const Value& each) { return each["name"].TextView() == part && IsPlaced(each); }));
  }
  return placed;
}

void Sets::OnOpened(const Value& params) {
  const std::string set = params["name"].Text();
  if (!records().Find(kSaved, set).IsNothing()) Get<Progress>().Report({DeedKind::kOpenSet, set});
}

Value Sets::OnTrySetPart(const Value& params) {
  return PlacePart(params["name"].Text(), params["comp"].Text()) ? Accepted() : Refused();
}

Value Sets::OnTryUse(const Value& params) { return Use(params["name"].Text()) ? Accepted() : Refused(); }

bool Sets::IsIn(std::string_view set, std::string_view state) const {
  return records().Find(kSaved, set)["state"].Text() == state;
}

void Sets::Enter(std::string_view set, std::string_view state) const {
  records().Put(kSaved, set, Record{{"state", state}});
  MessageSend("Event_Logic_MTGStateChanged", Record{{"name", set}, {"state", state}});
}

}  // namespace curio::core
