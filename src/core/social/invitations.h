#pragma once

#include "core/concern.h"

namespace curio::core {

// The player's friends on the social network who do not play yet, and the invitations sent to them. The pack's
// "network_friends" stand in for them; "social/facebook_data" names each {facebookId, name, invited}, and
// "player/facebook_invites" {count, stage} counts the invitations sent and the reward stages of
// "invite_friends_reward" taken, which are ordered by their names as texts. Nothing leaves the machine.
class Invitations : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Start() override;

 private:
  Value OnFriendsForInvites();
  Value OnSendInvites(const Value& params);
  Value OnGetRewardsForInvites();
};

}  // namespace curio::core
