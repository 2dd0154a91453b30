#pragma once

#include "game/logic/access.h"

namespace curio::social {

// The invite dialog's bar of reward stages: a marker for each stage of "invite_friends_reward" at its number of
// invitations, filled up to the invitations sent so far.
class InviteStages : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Builds a marker for each stage, anew from the data.
  void CreateAward();
  // Shows how far the player has come; a stage moves on as invitations are sent.
  void UpdateAward();
  // Whether a stage has been reached whose reward is not yet taken.
  bool IsReward() const;
  void DeleteAward();

 private:
  // Part("spr", "reward_icon_stage_", 2) is "spr_int_dialog_invite_friend_facebook_award_reward_icon_stage_2".
  Object Part(std::string_view prefix, std::string_view part, int stage) const;

  int stages_ = 0;
  int parts_ = 1;
};

}  // namespace curio::social
