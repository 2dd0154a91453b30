#pragma once

#include "core/concern.h"

namespace curio::core {

// Presents for a friend, chosen on the social screen: a gift, once a day for each friend, paid in the player's gifts or
// in diamonds, and an item that the player holds and gives away. The friend's record in "social/friends" keeps the day
// of the last gift ("gift") and the items given ("given").
class Presents : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  Value OnTrySendGift(const Value& params);
  Value OnTrySendItem(const Value& params);
  // The friend's record, if the player is friends with that player.
  Value FriendOf(const Value& user_id) const;
  long Today() const;
};

}  // namespace curio::core
