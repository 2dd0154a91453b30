/*
 * Places a group of catchables in a room and later turns it into a caught item. GetEntity picks
 * the group and remembers it in `placed_`; Catch needs that entry, so a room yields nothing until
 * GetEntity has given it a group. Both ask Seasons anew for the current season, and the tallies
 * that Catch writes are the ones Caught reads.
 */
#include "core/collections/catchables.h"

#include <set>

#include "base/random.h"
#include "core/collections/seasons.h"
#include "core/economy/economy.h"
#include "core/economy/rewards.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {

struct SeasonRules {
  std::string_view season;
  std::string_view tool;
  std::string_view reward;
};

// A season without a row here has no tool and no reward: GetEntity then draws no group by itself,
// and Catch returns empty.
constexpr SeasonRules kSeasons[] = {
    {"halloween", "ghosttrap", "ghosthalloween"},
    {"christmas", "christmas_magicwand", "ghostchristmas"},
    {"spring", "spring_carrot", "ghostspring"},
};
constexpr int kRewardCoins = 15;
constexpr std::string_view kCounts = "player/ghosts:name";

// The pointer leads into the constant table, so it stays valid; it is null for a season without a
// row.
const SeasonRules* RulesOf(std::string_view season) {
  for (const SeasonRules& rules : kSeasons) {
    if (rules.season == season) return &rules;
  }
  return nullptr;
}

std::string Catalogue(std::string_view season) { return Concat("ghosts_", season); }

}  // namespace

void Catchables::Connect() {
  QmGhost& ghost = Qm<QmGhost>();
  ghost.GetEntity = [this](const std::string& room, const std::optional<std::string>& cheat_group) {
    return GetEntity(room, cheat_group);
  };
  ghost.Catch = [this](const std::string& room) { return Catch(room); };
}

void Catchables::Start() { documents().Run(DbQuery::CreateIfNotExists("social/friend_current_room", List{})); }

// An item or a season with no entry counts as 0.
int Catchables::Caught(std::string_view season, std::string_view item) const {
  const Value caught = records().Find(kCounts, season)["ghosts"];
  for (const Value& entry : caught.Items()) {
    if (entry["name"].TextView() == item) return entry["count"].Int();
  }
  return 0;
}

// A cheat group replaces the draw and is not compared with the season's album. A new group
// overwrites the one the room held; if none is found, `placed_` stays as it was.
std::string Catchables::GetEntity(const std::string& room, const std::optional<std::string>& cheat_group) {
  const std::string season = Get<Seasons>().Current();
  std::string group = cheat_group.value_or("");
  if (group.empty() && RulesOf(season)) {
    std::set<std::string> groups;
    // The set keeps each group once, so the draw is even between groups however many items each
    // has. With three groups the index runs from 0 to 2.
    for (const Value& item : records().All(Catalogue(season))) groups.insert(item["group"].Text());
    if (!groups.empty()) group = *std::next(groups.begin(), random().Int(0, static_cast<int>(groups.size()) - 1));
  }
  if (group.empty()) return "";
  placed_[room] = group;
  return group;
}

std::string Catchables::Catch(const std::string& room) {
  const std::string season = Get<Seasons>().Current();
  const SeasonRules* rules = RulesOf(season);
  const auto placed = placed_.find(room);
  if (!rules || placed == placed_.end()) return "";
  const std::string item = DrawItem(season, placed->second);
  // The item is drawn before the tool is spent, so a group with no items in the current album, for
  // instance one placed in an earlier season, costs nothing. If the tool can't be paid, the group
  // stays in the room for another try.
  if (item.empty() || !Get<Economy>().Spend({{std::string(rules->tool), 1}})) return "";
  placed_.erase(placed);

  Count(season, item);
  Get<Rewards>().Grant({{std::string(rules->reward), 1}, {"coin", kRewardCoins}}, room);
  core().SaveSoon();
  return item;
}

// Weighted draw within one group. With percents 50, 30 and 20 the total is 100; a roll of 60 falls
// to 10 after the first item and to -20 after the second, which is taken. Weights needn't add up
// to 100, as the roll is scaled to their sum.
std::string Catchables::DrawItem(std::string_view season, std::string_view group) {
  std::vector<Value> items;
  double total = 0;
  for (const Value& item : records().All(Catalogue(season))) {
    if (item["group"].TextView() != group) continue;
    items.push_back(item);
    total += std::max(item["percent"].Number(1), 0.0);
  }
  if (items.empty()) return "";
  double roll = random().Real(0, total);
  for (const Value& item : items) {
    roll -= std::max(item["percent"].Number(1), 0.0);
    if (roll < 0) return item["name"].Text();
  }
  // Reached when no step brought the roll below 0, as when all weights are 0 or rounding leaves a
  // remainder.
  return items.back()["name"].Text();
}

// Rebuilds the whole list and writes it back, raising the first entry of that name or adding one
// at the end. From [{a, 2}], catching b gives [{a, 2}, {b, 1}].
void Catchables::Count(std::string_view season, const std::string& item) const {
  Value caught = records().Find(kCounts, season)["ghosts"];
  if (!caught.IsList()) caught = List{};
  bool counted = false;
  Value counts = List{};
  for (Value entry : caught.Items()) {
    if (!counted && entry["name"].TextView() == item) {
      entry.Set("count", entry["count"].Int() + 1);
      counted = true;
    }
    counts.Append(entry);
  }
  if (!counted) counts.Append(Record{{"name", item}, {"count", 1}});
  records().Put(kCounts, season, Record{{"ghosts", counts}});
}

}  // namespace curio::core
