/*
 * Reads the player's friends, gifts, wish list and invitations, without writing any of them.
 * Questions about one friend go through GetFriendInfo, while the friend list also asks the rest of
 * the game, by message, whether friends from Facebook may be shown.
 */
#include "game/database/social_queries.h"

#include <algorithm>

#include "engine/documents/db_query.h"
#include "engine/engine.h"
#include "engine/messages.h"

namespace curio {

std::vector<Value> SocialQueries::GetFriends(std::string_view state) const {
  std::vector<Value> friends =
      state == "all" ? All("social/friends") : Rows(DbQuery::FindAll("social/friends:state").Like(state));
  // Asked on each call, so a changed permission shows in the next list. An answer without a result
  // counts as a refusal.
  if (!engine().messages().Send("Request_Social_IsFacebookFriendsAllowed")["result"].IsSet())
    std::erase_if(friends, [](const Value& person) { return person["from"].TextView() == "facebook"; });
  return friends;
}

Value SocialQueries::GetFriendInfo(std::int64_t user_id) const { return Lookup("social/friends:userId", user_id); }

// A friend's VIP status is an entry in a list of access names, unlike the player's own; an unknown
// friend has no entries and is not VIP.
bool SocialQueries::IsFriendVIP(std::int64_t user_id) const {
  const std::vector<std::string> access = GetFriendInfo(user_id)["access"].Texts();
  return std::find(access.begin(), access.end(), "vip") != access.end();
}

Value SocialQueries::GetSentItem(std::int64_t user_id) const { return GetFriendInfo(user_id)["gift"]; }

Value SocialQueries::GetPlayerGiftsInfo() const { return Single("player/gift_info"); }

std::vector<WishlistItem> SocialQueries::GetWishlistItems() const {
  return Each(All("social/wishlist"), [this](const Value& wish) {
    // The path "res.0" picks the item's first picture within the query. A wish whose item is not
    // found stays in the list with an empty picture.
    return WishlistItem{wish["name"].Text(), Lookup("items:name", wish["name"], "res.0").Text()};
  });
}

std::optional<int> SocialQueries::GetWishlistCellCount() const {
  const std::optional<int> own = Single("player/info", "wishlistCellCount").AsInt();
  // Tests whether a count is there, not its size: a stored 0 is answered as 0, and only a missing
  // one falls back to social/changes.
  return own ? own : Single("social/changes", "wishlistCellCount").AsInt();
}

std::vector<Value> SocialQueries::GetFacebookInvitesAwardInfo() const { return All("invite_friends_reward:name"); }

Value SocialQueries::GetFacebookInvitesInfo() const { return Single("player/facebook_invites"); }

Value SocialQueries::GetFacebookFriendInfo(const Value& facebook_id) const {
  return Lookup("social/facebook_data:facebookId", facebook_id);
}

}  // namespace curio
