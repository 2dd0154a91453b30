/*
 * Ties the invite window together: Init registers the show and hide calls and the taps, and from
 * then on the dialog steers three parts, the friend list, the reward bar and the name filter. Show
 * starts them afresh and asks for the friends, a sending that went out leads back to Refresh, and
 * Close takes them down. The bar reads the reward state from the database, so no copy of it is
 * kept here.
 */
#include "game/social/invite/invite_dialog.h"

#include "game/logic/rewards/rewards.h"
#include "game/ports/hud.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"

namespace curio::social {
namespace {

constexpr char kClaim[] = "btn_int_dialog_invite_friend_facebook_mid_getaward";
constexpr char kMidButton[] = "assets/content/interface/int_common_new/grd_dialog_mid_button_1";
constexpr char kMidBlocked[] = "assets/content/interface/int_common_new/grd_dialog_mid_button_block";
constexpr double kLeastButton = 90;

}  // namespace

void InviteDialog::Init() {
  window_.Init([this] { Close(); });
  // Despite its name, the bottom button sends the invitations and leaves the dialog open.
  taps().SetTapTrigger("btn_int_dialog_invite_friend_facebook_bot_close", [this] { contacts_.InviteFriend(); });
  taps().SetTapTrigger(kClaim, [this] { PickUpAward(); });
  taps().SetTapTrigger("btn_int_dialog_invite_friend_facebook_mid_markall", [this] { contacts_.MarkAll(); });
  SocialOperations& social = Int<SocialOperations>();
  social.DialogInviteFriendFacebookShow = [this] { window_.Queue([this] { Show(); }); };
  social.DialogInviteFriendFacebookHide = [this] { Close(); };
  contacts_.Reset();
  filter_.Init();
}

void InviteDialog::Show() {
  contacts_.Reset();
  contacts_.RequestListFriends();
  // The markers must exist before Refresh: UpdateAward finds them by name and divides the bar by
  // the number of parts that CreateAward works out.
  stages_.CreateAward();
  Refresh();
  filter_.InitFilter();
  Find("txt_int_dialog_invite_friend_facebook_mid_markall")
      .SetText("str_int_dialog_invite_friend_facebook_mid_markall");
  UpdateButtons();
}

// Runs at the opening and again after a sending, so the claim button's input and picture change
// together with the bar.
void InviteDialog::Refresh() {
  stages_.UpdateAward();
  const bool reward = stages_.IsReward();
  Find(kClaim).SetInput(reward);
  Find("grd_int_dialog_invite_friend_facebook_mid_getaward_bg").SetResource(reward ? kMidButton : kMidBlocked);
  UpdateButtons();
}

// What the core grants drops onto the map while the dialog zooms out.
void InviteDialog::PickUpAward() {
  MessageSend("Request_Social_GetRewardsForInvites");
  Close();
  logic().rewards().ExecuteRewardQueueExternal();
  Int<HudOperations>().ButtonInviteFriendFacebookUpdate();
}

// The friend list goes at once; the markers and the filter are put back in the callback handed to
// the window.
void InviteDialog::Close() {
  contacts_.Delete();
  window_.Hide([this] {
    stages_.DeleteAward();
    filter_.FilterReset(InviteFilter::ResetMode::kHide);
  });
}

void InviteDialog::UpdateButtons() const {
  layout().FitButton("btn_int_dialog_invite_friend_facebook_bot_close", {.min_w = kLeastButton});
  const ButtonSizes small = SmallButton(kLeastButton);
  layout().FitButton("btn_int_dialog_invite_friend_facebook_mid_markall", small);
  layout().FitButton(kClaim, small);
}

}  // namespace curio::social
