/*
 * Corrects achievement values in the player's save from what the player really holds. The ghost
 * collector's count is rewritten for certain versions only, while the Halloween and Christmas
 * checks recount the collections and go through RaiseTo, which never lowers a saved value. The
 * checks share no state and do not depend on one another's order.
 */
#include "game/logic/startup/achievement_repairs.h"

#include <map>
#include <utility>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/database/achievement_queries.h"
#include "game/database/collectible_queries.h"
#include "game/database/item_queries.h"
#include "game/runtime/cmn.h"
#include "game/runtime/versions.h"

namespace curio {
namespace {

// An index from 0, so an achievement needs at least three stages for it to be read.
constexpr std::size_t kThirdStage = 2;

constexpr std::pair<std::string_view, std::string_view> kAchievementOfGhostGroup[] = {
    {"yellow", "yellowtamer"}, {"azure", "azureking"}, {"violet", "violetqueen"}};

// The parts are tested one by one: 1.14.6 and 1.9.6 match, but 1.14.5, 1.15.6 and 2.0.6 do not. A
// version without a major or minor part never matches.
bool MiscountedGhosts(const VersionParts& version) {
  return version.major && *version.major <= 1 && version.minor && *version.minor <= 14 && version.bagfix == 6;
}

bool HasThirdStage(const std::optional<AchievementInfo>& achievement) {
  return achievement && achievement->stages.size() > kThirdStage;
}

}  // namespace

void AchievementRepairs::CheckAchievementUseDiffGhosts() {
  if (!MiscountedGhosts(GetVersion(cmn().info().GetVersionGame()))) return;
  const std::optional<AchievementInfo> achievement = database().achievements().GetAchievement("ghostcollector");
  // An achievement that has reached its third stage is left alone; a missing value counts as 0.
  if (!HasThirdStage(achievement) || achievement->value.value_or(0) >= achievement->stages[kThirdStage]) return;

  const Value ghosts = documents().Run(DbQuery::FindAll("player/ghosts")).result;
  // Written outright, unlike in RaiseTo, so a count that was too high comes down. With no ghosts
  // the old value stays.
  if (ghosts.size() > 0)
    database().achievements().UpdateAchievementValue("ghostcollector", static_cast<int>(ghosts.size()));

  Value used_ghosts = List{""};
  // The names are stored beside the count, so that the record of used ghosts agrees with the
  // player's ghosts.
  for (const Value& ghost : ghosts.Items()) used_ghosts.Append(ghost["name"]);
  documents().Upsert("local/achievement_data:name", "ghostcollector",
                     Record{{"data", Record{{"used_ghosts", used_ghosts}}}});
}

void AchievementRepairs::CheckAchievementUniqueGhostHalloween() {
  const CollectibleQueries& collectibles = database().collectibles();
  const Value caught = collectibles.GetGhostCollectionsPlayer("halloween");
  // The transparent comparison lets find below take a string_view without building a string.
  std::map<std::string, int, std::less<>> counts;
  for (const Value& ghost : caught["ghosts"].Items())
    ++counts[collectibles.GetHalloweenGhostInfo(ghost["name"].Text())["group"].Text()];

  for (const auto& [group, achievement] : kAchievementOfGhostGroup) {
    // A group with no caught ghost is skipped, so no record is created for it here.
    if (const auto count = counts.find(group); count != counts.end()) RaiseTo(achievement, count->second);
  }
}

void AchievementRepairs::CheckAchievementChristmasRoomBuyItem() {
  const std::optional<AchievementInfo> achievement = database().achievements().GetAchievement("christmas_room");
  // An empty value compares as less than any stage, so an achievement without progress goes on to
  // the count.
  if (HasThirdStage(achievement) && achievement->value >= achievement->stages[kThirdStage]) return;
  // Four held items in one room and three in the other give 7. With no saved record, even a sum of
  // 0 creates one.
  RaiseTo("christmas_room", CountHeldItemsOfRoom("pr3") + CountHeldItemsOfRoom("pr5"));
}

int AchievementRepairs::CountHeldItemsOfRoom(std::string_view room) {
  const Value content = database().collectibles().GetPRoomInfo(room);
  int count = 0;
  for (const Value& slot : content["slots"].Items()) {
    for (const std::string& name : slot["items"].Texts()) {
      const std::optional<ItemInfo> item = database().items().GetItemInfo(name);
      // Counts kinds of item, not pieces: three of the same add 1. An empty count compares as less
      // than 1 and adds nothing.
      if (item && item->count >= 1) ++count;
    }
  }
  return count;
}

void AchievementRepairs::RaiseTo(std::string_view achievement, int value) {
  // Read directly: the joined query hides the player's record when the content lacks the achievement.
  const Value saved = documents().Run(DbQuery::Find("player/achievements:name").Like(achievement)).result;
  if (saved.IsNothing()) {
    database().achievements().CreateAchievement(achievement, value);
  } else if (saved["value"].Int() < value) {
    // A saved 5 becomes 8 when 8 is counted, but stays 5 when 3 is counted, so running the check
    // again changes nothing.
    database().achievements().UpdateAchievementValue(achievement, value);
  }
}

}  // namespace curio
