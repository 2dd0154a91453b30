/*
 * Sets up the read-only content and hands out the query families, all of which work on the one
 * engine. RegisterReadonlyCollections builds the list of content paths, adding the quest sets that
 * match the player's stored rebalance number, and registers them in one call. Init then only
 * raises the flag that lets the event queries answer from the player's data.
 */
#include "game/database/database.h"

#include "base/text.h"
#include "engine/documents/documents.h"
#include "engine/engine.h"
#include "engine/trace.h"
#include "game/database/achievement_queries.h"
#include "game/database/avatar_queries.h"
#include "game/database/collectible_queries.h"
#include "game/database/event_queries.h"
#include "game/database/item_queries.h"
#include "game/database/map_queries.h"
#include "game/database/monthly_queries.h"
#include "game/database/pet_queries.h"
#include "game/database/player_queries.h"
#include "game/database/quest_queries.h"
#include "game/database/reward_queries.h"
#include "game/database/scene_queries.h"
#include "game/database/settings_queries.h"
#include "game/database/shop_queries.h"
#include "game/database/social_queries.h"
#include "game/database/tournament_queries.h"
#include "game/runtime/context.h"

namespace curio {
namespace {
constexpr std::string_view kFolder = "assets/content/database/";

// clang-format off
constexpr std::string_view kCollections[] = {
    "rooms", "hos", "zzs", "buildings", "chars", "achievements", "bank", "items", "avatars", "logic_settings",
    "logic_settings_ho_levels", "logic_settings_player_levels", "quests", "quests_content_end", "quests_tutorial",
    "recipies", "pets", "chests", "mtgs", "craft", "daily_bonus", "morphs", "bot_friend", "access", "ingamehelp",
    "migration_info", "modifiers", "monthly_quest", "local_notification_settings", "daily_quests",
    "daily_quests_events", "daily_quest_reward", "decors", "test", "region", "invite_friends_reward",
    "tournament_wheel", "bank_wheel", "events", "generated_quest", "generated_quest_text", "player_room",
    "player_room_chest", "puzzle", "puzzle_packs", "puzzle_reward", "ghosts_halloween", "amulets", "bundle_sales",
    "trade_item_kids", "ghosts_christmas", "ghosts_spring", "tournament_scenes"};
// clang-format on

// By rebalance number.
constexpr std::string_view kRebalanceSets[][2] = {{"quests_1_before", "quests_2_before"},
                                                  {"quests_1_after", "quests_2_before"},
                                                  {"quests_1_after", "quests_2_after"}};
// An index into kRebalanceSets, here its last row. When a row is added for new players, this has
// to move with it.
constexpr int kNewInstallRebalance = 2;
}  // namespace

// Only the engine is kept, not the context.
Database::Database(Context& context) : Database(context.engine()) {}

void Database::Init() {
  engine_.trace().Write("[database.Init]");
  // The flag lives in the event family and is private there; EventQueries names this class a
  // friend for this line. Nothing here checks that the collections were registered.
  events().content_ready_ = true;
}

void Database::RegisterReadonlyCollections(bool first_install) {
  std::vector<std::string> paths;
  for (const std::string_view name : kCollections) paths.push_back(Concat(kFolder, name));

  // Reads or writes "player/info", so the player's documents must be usable before the content is
  // registered.
  const int rebalance = ChooseRebalance(first_install);
  engine_.trace().Write(Concat("[Info: Database] Rebalance v.", rebalance));
  // The number comes from stored data and may lie outside the table. Then neither quest set is
  // registered, while the other collections still are. The signed std::ssize keeps the comparison
  // with an int free of sign conversion.
  if (rebalance >= 0 && rebalance < std::ssize(kRebalanceSets)) {
    // Rebalance 1, for example, adds "quests_1_after" and "quests_2_before".
    for (const std::string_view name : kRebalanceSets[rebalance]) paths.push_back(Concat(kFolder, name));
  }
  engine_.documents().RegisterReadonly(paths);
}

// Returns the row of kRebalanceSets to use. On a first installation it also stores that number, so
// the answer differs in side effects as well as in value.
int Database::ChooseRebalance(bool first_install) {
  Documents& documents = engine_.documents();
  if (first_install) {
    engine_.trace().Write("First install");
    // Later runs are no first installation and read this number back, which is what keeps a player
    // on the same quest sets.
    documents.Run(DbQuery::UpdateAll("player/info", Record{{"rebalance", kNewInstallRebalance}}));
    return kNewInstallRebalance;
  }
  const Value stored = documents.Run(DbQuery::Find("player/info").Select("rebalance")).result;
  // Accepts whole numbers only: 2 is returned as it is, while 1.5 differs from its integer form
  // and gives 0, the oldest sets. A whole number out of range passes here and is caught by the
  // caller.
  return stored.Number() == stored.Int() ? stored.Int() : 0;
}

// Each accessor has to return the same object every time, because a family can hold state: the
// flag that Init sets must still be there at the next events().
AchievementQueries& Database::achievements() { return families_.Get<AchievementQueries>(engine_); }
AvatarQueries& Database::avatars() { return families_.Get<AvatarQueries>(engine_); }
CollectibleQueries& Database::collectibles() { return families_.Get<CollectibleQueries>(engine_); }
EventQueries& Database::events() { return families_.Get<EventQueries>(engine_); }
ItemQueries& Database::items() { return families_.Get<ItemQueries>(engine_); }
MapQueries& Database::map() { return families_.Get<MapQueries>(engine_); }
MonthlyQueries& Database::monthly() { return families_.Get<MonthlyQueries>(engine_); }
PetQueries& Database::pets() { return families_.Get<PetQueries>(engine_); }
PlayerQueries& Database::player() { return families_.Get<PlayerQueries>(engine_); }
QuestQueries& Database::quests() { return families_.Get<QuestQueries>(engine_); }
RewardQueries& Database::rewards() { return families_.Get<RewardQueries>(engine_); }
SceneQueries& Database::scenes() { return families_.Get<SceneQueries>(engine_); }
SettingsQueries& Database::settings() { return families_.Get<SettingsQueries>(engine_); }
ShopQueries& Database::shop() { return families_.Get<ShopQueries>(engine_); }
SocialQueries& Database::social() { return families_.Get<SocialQueries>(engine_); }
TournamentQueries& Database::tournament() { return families_.Get<TournamentQueries>(engine_); }

}  // namespace curio
