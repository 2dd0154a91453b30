/*
 * Reads avatars from the item documents together with the player's count of each, and decides
 * which ones may be offered. DataGetAllAvatars runs the records through several filters and can
 * put the owned ones first, while DataGetAvatar looks one up by name without filtering.
 * AvatarMonthlyQuest sorts the monthly reward names into old, current and future sets by the clock
 * at the time of its call.
 */
#include "game/collections/avatar_catalog.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/database/item_queries.h"
#include "game/database/monthly_queries.h"
#include "game/database/player_queries.h"
#include "game/logic/features/features.h"
#include "game/runtime/cmn.h"

namespace curio::collections {
namespace {

// Thirty days in seconds, 2592000, whatever the length of the calendar month.
constexpr double kMonth = 30 * 86400;

// Takes a started query, so the lookup of all and the lookup of one read the same fields. The
// nested query matches the player's items by name to add the owned count.
DbQuery AvatarQuery(DbQuery items) {
  return items.Fields({"name", "vip", "hide", "res", "type_avatar", "platform", "from", "offset"})
      .Field("count", DbQuery::Find("player/items:name").Like("items.name").Select("count"));
}

AvatarEntry ParseAvatar(const Value& record) {
  const Value& offset = record["offset"];
  return {.name = record["name"].Text(),
          .vip = record["vip"].IsSet(),
          .hide = record["hide"].IsSet(),
          .res = record["res"].Texts(),
          .type_avatar = record["type_avatar"].Text(),
          .platform = record["platform"].Texts(),
          .from = record["from"].Text(),
          .offset = {offset["pos_x"].Number(), offset["pos_y"].Number()},
          .count = record["count"].AsInt()};
}

}  // namespace

void AvatarCatalog::AvatarMonthlyQuest() {
  // Emptied first, so that a repeated call moves names on instead of leaving them in an outdated
  // set.
  old_.clear();
  current_.clear();
  future_.clear();
  const double now = static_cast<double>(clock().Now());
  for (const MonthlyQuestRewards& month : database().monthly().GetMonthlyQuestRewards()) {
    const std::optional<double> start = cmn().StringToTimestamp(month.date_start.AsText());
    // A month whose date cannot be read is skipped, and its rewards enter none of the sets.
    if (!start) continue;
    // Negative once the month has begun: a start 10 days ago gives -864000 and is current, one 40
    // days ago is old, and one 5 days ahead is future.
    const double d = *start - now;
    std::set<std::string, std::less<>>* set = nullptr;
    if (d < 0 && -d > kMonth) {
      set = &old_;
    } else if (d < 0 && -d < kMonth) {
      set = &current_;
    } else if (d > 0) {
      set = &future_;
    }
    if (set) set->insert(month.rewards.begin(), month.rewards.end());
  }
}

std::vector<AvatarEntry> AvatarCatalog::DataGetAllAvatars(bool owned_first) {
  std::vector<AvatarEntry> avatars;
  const Value records = documents().Run(AvatarQuery(DbQuery::FindAll("items:type").Like("IT_Avatar"))).result;
  for (const Value& record : records.Items()) avatars.push_back(ParseAvatar(record));
  // This runs before ownership is looked at, so a hidden avatar is dropped even if the player has
  // it, and so is "captain" while clubs are off.
  std::erase_if(avatars, [](const AvatarEntry& avatar) {
    return (avatar.name == "captain" && !Features::IsClubsEnabled()) || avatar.hide;
  });
  avatars = AvatarsSortByPlatform(std::move(avatars));
  if (owned_first) avatars = AvatarsSortByLock(std::move(avatars));
  // VIP avatars are left out of the list whatever `owned_first` says, but DataGetAvatar still
  // finds them.
  std::erase_if(avatars, [](const AvatarEntry& avatar) { return avatar.vip; });
  return avatars;
}

// Filters rather than sorts: true from the test drops the avatar, and the rest keep their order.
std::vector<AvatarEntry> AvatarCatalog::AvatarsSortByPlatform(std::vector<AvatarEntry> avatars) {
  const std::string tag = PlatformTag();
  std::erase_if(avatars, [&](const AvatarEntry& avatar) {
    // The platform comes before ownership, so even an owned avatar is dropped if its list lacks
    // this device's tag. An empty list drops it everywhere.
    if (std::ranges::find(avatar.platform, tag) == avatar.platform.end()) return true;
    // An owned avatar passes here, so the limits below on events and features apply only to those
    // not yet won.
    if (database().items().GetItemCount(avatar.name) > 0) return false;
    if (avatar.name == "robinhood") return true;
    if (avatar.name == "champion_man" || avatar.name == "champion_female") {
      return !logic().features().IsTournamentsEnabled();
    }
    // Asked before the other two sets, so a name that is also a current or old reward is still
    // held back.
    if (IsFutureAvatarMonthlyQuest(avatar.name)) return true;
    if (IsCurrentAvatarMonthlyQuest(avatar.name) || IsOldAvatarMonthlyQuest(avatar.name)) {
      return !logic().features().IsMonthlyTasksEnabled();
    }
    return false;
  });
  return avatars;
}

std::vector<AvatarEntry> AvatarCatalog::AvatarsSortByLock(std::vector<AvatarEntry> avatars) {
  // The partition is stable: with B and D owned, A B C D becomes B D A C.
  std::ranges::stable_partition(avatars, &AvatarEntry::IsOwned);
  return avatars;
}

std::optional<AvatarEntry> AvatarCatalog::DataGetAvatar(std::string_view name) const {
  const Value record = documents().Run(AvatarQuery(DbQuery::Find("items:name").Like(name))).result;
  // No record gives an empty optional, so callers can tell an unknown name from an avatar that is
  // not owned.
  return record.IsNothing() ? std::nullopt : std::optional(ParseAvatar(record));
}

std::string AvatarCatalog::GetAvatarCurrentName() const {
  const std::optional<PlayerInfo> player = database().player().GetPlayerInfo();
  return player ? player->avatar : std::string();
}

// Android devices share the tag of the other phones.
std::string AvatarCatalog::PlatformTag() const { return device().IsMobile() ? "iOS" : "PC"; }

}  // namespace curio::collections
