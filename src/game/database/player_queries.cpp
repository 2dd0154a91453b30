/*
 * Reads the player's info record, balances, statistics and modifiers, and writes the purchase date
 * and VIP status. Level, names and VIP are fields of the single record player/info, while coins
 * and diamonds are rows of player/items and statistics are rows of player/statistics. Each call
 * goes to the database again, so a value read earlier does not follow a later write.
 */
#include "game/database/player_queries.h"

#include "engine/clock.h"
#include "engine/documents/db_query.h"
#include "engine/engine.h"
#include "game/database/quest_queries.h"

namespace curio {
namespace {

// "available" means that VIP access is on offer, not that it was taken.
bool IsVip(const Value& vip) { return vip.IsSet() && vip.TextView() != "available"; }

// Fields read with an As... call stay empty when absent; the others fall back to a default such as
// 0 or empty text. Callers can thus tell a missing room from a stored one, but not a missing level
// from level 0.
PlayerInfo ParsePlayer(const Value& info) {
  return {.name = info["name"].Text(),
          .level = info["level"].Int(),
          .experience = info["experience"].Int(),
          .experience_max = info["experience_max"].Int(),
          .avatar = info["avatar"].Text(),
          .current_room = info["current_room"].AsText(),
          .pet_name = info["pet_name"].AsText(),
          .vip = IsVip(info["vip"]),
          .facebook = info["facebook"].Flag(),
          .facebook_name = info["facebook_name"].AsText(),
          .last_purchase_date = info["last_purchase_date"].Int64(),
          .wishlist_cell_count = info["wishlistCellCount"].AsInt(),
          .rebalance = info["rebalance"].Int()};
}

}  // namespace

std::optional<PlayerInfo> PlayerQueries::GetPlayerInfo() const { return IfFound(Single("player/info"), ParsePlayer); }

// Unlike the level in PlayerInfo, an absent level is answered as nothing, not as 0.
std::optional<int> PlayerQueries::GetPlayerLevel() const { return Single("player/info", "level").AsInt(); }

std::optional<int> PlayerQueries::GetPlayerCoins() const {
  return Lookup("player/items:name", "coin", "count").AsInt();
}

std::optional<int> PlayerQueries::GetPlayerDiamonds() const {
  return Lookup("player/items:name", "diamond", "count").AsInt();
}

// A missing statistic counts as 0 here, whereas GetPlayerStatisticHo answers nothing for it.
int PlayerQueries::GetPlayerCompletedHo() const {
  return Lookup("player/statistics:name", "completedHo", "value").Int();
}

std::optional<double> PlayerQueries::GetPlayerStatisticHo(std::string_view statistic) const {
  return Lookup("player/statistics:name", statistic, "value").AsNumber();
}

std::vector<Value> PlayerQueries::GetPlayerModifiers() const { return All("player/modifiers"); }

// Uses the same test as ParsePlayer, so this and PlayerInfo::vip agree on the same stored value.
bool PlayerQueries::IsPlayerVip() const { return IsVip(Single("player/info", "vip")); }

std::optional<bool> PlayerQueries::GetPlayerFacebookStatus() const {
  return Single("player/info", "facebook").AsFlag();
}

std::string PlayerQueries::GetPlayerFacebookName() const { return Single("player/info", "facebook_name").Text("-"); }

std::int64_t PlayerQueries::GetPlayerLastPurchaseDate() const {
  return Single("player/info", "last_purchase_date").Int64();
}

void PlayerQueries::UpdatePlayerLastPurchaseDate() {
  Run(DbQuery::Update("player/info", Record{{"last_purchase_date", engine().clock().Now()}}));
}

// Writes a record with the type, where the field may also hold the plain text "available" that
// IsVip turns down.
void PlayerQueries::SetPlayerVip(std::string_view type) {
  Run(DbQuery::Update("player/info", Record{{"vip", Record{{"type", type}, {"enabled", true}}}}));
}

void PlayerQueries::CreatePlayerVip(std::string_view quest) { QuestQueries(engine()).CreateQuestsCompleted(quest); }

}  // namespace curio
