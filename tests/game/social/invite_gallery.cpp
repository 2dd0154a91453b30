/*
 * Takes pictures of the invite dialog with some progress made and two friends ticked. Show starts
 * the game, so a test picks its device before calling it.
 */
#include "game/social/invite_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class InviteGallery : public Gallery {
 protected:
  void Show() {
    StartFreePlay();
    // Sent before the dialog opens, so the picture has a bar under way.
    Send("Request_Social_SendInvites", Record{{"friends", List{"fb_1020", "fb_1021", "fb_1019"}}});
    Int<SocialOperations>().DialogInviteFriendFacebookShow();
    ASSERT_TRUE(WaitForWindow(kInvite));
    player.Wait(1);
    player.Tap("spr_int_dialog_invite_friend_facebook_contact_list_fb_1002_checkbox");
    player.Tap("spr_int_dialog_invite_friend_facebook_contact_list_fb_1005_checkbox");
    player.Wait(0.5);
  }
};

TEST_F(InviteGallery, Invite) {
  Show();
  Snap("invite");
}

TEST_F(InviteGallery, InviteOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  Show();
  Snap("invite_android");
}

TEST_F(InviteGallery, InviteFilterRaisedOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  Show();
  player.Tap(kFilterArea);
  player.Wait(0.5);
  player.Type("an");
  // Gives the list time to follow the typed text before the picture.
  player.Wait(1);
  Snap("invite_android_filter");
}

}  // namespace
}  // namespace curio::test
