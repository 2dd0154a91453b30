/*
 * Checks the friend, takes the price through Economy and notes the present on the friend's record.
 * Both handlers look the friend up through FriendOf and save soon after a success.
 */
#include "core/social/presents.h"

#include "core/economy/economy.h"
#include "engine/clock.h"

namespace curio::core {
namespace {

constexpr std::string_view kFriends = "social/friends:userId";
constexpr Timestamp kDay = 24 * 60 * 60;

}  // namespace

void Presents::Connect() {
  Answer("Request_Social_TrySendGift", &Presents::OnTrySendGift);
  Answer("Request_Social_TrySendItem", &Presents::OnTrySendItem);
}

// {userId, currency, count}
Value Presents::OnTrySendGift(const Value& params) {
  const Value friend_record = FriendOf(params["userId"]);
  const std::string currency = params["currency"].Text();
  const int count = params["count"].Int();
  if (friend_record.IsNothing() || friend_record["gift"].AsInt() == Today()) return Refused();
  if ((currency != "gift" && currency != "diamond") || count < 1) return Refused();
  // Spend comes last of the checks because it takes the payment: a refusal after it would cost the
  // player something for nothing.
  if (!Get<Economy>().Spend({{currency, count}})) return Refused();
  records().Put(kFriends, friend_record["userId"], Record{{"gift", Today()}});
  core().SaveSoon();
  return Accepted();
}

// {userId, item}
Value Presents::OnTrySendItem(const Value& params) {
  const Value friend_record = FriendOf(params["userId"]);
  const std::string item = params["item"].Text();
  if (friend_record.IsNothing() || !Get<Economy>().Spend({{item, 1}})) return Refused();
  // The list grows by one entry for each item, so the same item given twice stands there twice.
  Value given = friend_record["given"];
  given.Append(item);
  records().Put(kFriends, friend_record["userId"], Record{{"given", given}});
  core().SaveSoon();
  return Accepted();
}

Value Presents::FriendOf(const Value& user_id) const {
  const Value record = records().Find(kFriends, user_id);
  // Somebody merely invited or asking yields an empty value, which both handlers refuse.
  return record["state"].TextView() == "friend" ? record : Value();
}

// Counts whole days of local time, so a new gift is possible after local midnight and not 24 hours
// later: 180000 seconds is day 2.
long Presents::Today() const { return static_cast<long>(clock().LocalNow() / kDay); }

}  // namespace curio::core
