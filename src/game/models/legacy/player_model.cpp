/*
 * Turns each call into document queries and keeps no state of its own, so a read sees what is
 * stored at that moment. Gained coins flow on from ChangeItemCount into the statistics, and a new
 * avatar flows on to the social model, which Init loads.
 */
#include "game/models/legacy/player_model.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/random.h"
#include "engine/documents/documents.h"
#include "engine/trace.h"
#include "game/models/legacy/social_model.h"

namespace curio::legacy {
namespace {

constexpr std::int64_t kMostItems = std::numeric_limits<int>::max();
constexpr int kRewardIdDigits = 6;
constexpr int kLargestRewardId = 999'999;

std::string_view CountChangedEvent(std::string_view item) {
  if (item == "coin") return "Event_Logic_PlayerCoinCountChanged";
  return item == "diamond" ? "Event_Logic_PlayerDiamondCountChanged" : "Event_Logic_PlayerItemCountChanged";
}

}  // namespace

void PlayerModel::Init() {
  modules().LoadAndInit("assets/content/scripts/models/mod_gamemodel_social", SocialModel::kName);
}

Value PlayerModel::GetItemInfo(std::string_view item) const {
  return documents().Run(DbQuery::Find("items:name").Like(item)).result;
}

int PlayerModel::GetItemCount(std::string_view item) const {
  return documents().Run(DbQuery::Find("player/items:name").Like(item).Select("count")).result.Int();
}

void PlayerModel::ChangeItemCount(std::string_view item, int delta) {
  if (delta == 0 || GetItemInfo(item).IsNothing()) return;
  // Added in 64 bits, so the sum cannot overflow before it is clamped: 3 with a delta of -5 gives
  // 0, and 2147483647 plus 1 stays 2147483647.
  const auto count = std::clamp<std::int64_t>(std::int64_t{GetItemCount(item)} + delta, 0, kMostItems);
  // No updated row means that the player has no entry for the item yet, so one is inserted.
  if (documents().Run(DbQuery::UpdateAll("player/items:name", Record{{"count", count}}).Like(item)).result.Int() == 0) {
    documents().Run(DbQuery::Insert("player/items", Record{{"name", item}, {"count", count}, {"unlocked", true}}));
  }
  // Counts coins gained and leaves out coins spent, so the statistic does not fall when the player
  // pays.
  if (item == "coin" && delta > 0) ChangeStatisticsValue("earnedCoins", delta);
  MessageSend(CountChangedEvent(item), Record{{"name", item}, {"delta", delta}, {"count", count}});
}

bool PlayerModel::AddReward(std::string_view item, int count, std::string_view from) {
  if (count == 0 || item.empty() || item == "nothing" || item == "random") return false;
  // Padded to six digits: 42 becomes "000042".
  const std::string id = ZeroPadded(random().Int(0, kLargestRewardId), kRewardIdDigits);
  trace().Write(id);
  const Record reward{{"id", id}, {"name", item}, {"count", count}, {"from", from}};
  return documents().Run(DbQuery::Insert("player/rewards", reward)).ok();
}

std::optional<double> PlayerModel::GetStatisticsValue(std::string_view statistic) const {
  return documents().Run(DbQuery::Find("player/statistics:name").Like(statistic).Select("value")).result.AsNumber();
}

void PlayerModel::ChangeStatisticsValue(std::string_view statistic, double delta) {
  // A statistic without a stored number counts from 0, so the first change needs no preparation.
  const double value = GetStatisticsValue(statistic).value_or(0) + delta;
  documents().Upsert("player/statistics:name", statistic, Record{{"value", value}, {"changed", true}});
}

void PlayerModel::UpdateAvatar(std::string_view avatar) {
  // The write must come first, because SocialModel::UpdateAvatar reads the avatar back from the
  // database. If no row was updated, the server is not told.
  if (SetInfo("avatar", avatar)) FindModel<SocialModel>(modules())->UpdateAvatar();
}

Value PlayerModel::Info(std::string_view field) const {
  return documents().Run(DbQuery::Find("player/info").Select(field)).result;
}

bool PlayerModel::SetInfo(std::string_view field, const Value& value) {
  return documents().Run(DbQuery::Update("player/info", Record().Set(field, value))).result.Int() == 1;
}

}  // namespace curio::legacy
