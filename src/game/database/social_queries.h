#pragma once

#include <cstdint>

#include "game/database/query_family.h"

namespace curio {

struct WishlistItem {
  std::string name;
  std::string res;
};

// database().social(): friends, gifts, the wish list and invitations. Friends and invitations are whole records.
class SocialQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  // `state` may be "all". Friends from the social network are left out unless the core allows them.
  std::vector<Value> GetFriends(std::string_view state) const;
  Value GetFriendInfo(std::int64_t user_id) const;
  bool IsFriendVIP(std::int64_t user_id) const;
  Value GetSentItem(std::int64_t user_id) const;
  Value GetPlayerGiftsInfo() const;
  std::vector<WishlistItem> GetWishlistItems() const;
  std::optional<int> GetWishlistCellCount() const;

  std::vector<Value> GetFacebookInvitesAwardInfo() const;
  Value GetFacebookInvitesInfo() const;
  Value GetFacebookFriendInfo(const Value& facebook_id) const;
};

}  // namespace curio
