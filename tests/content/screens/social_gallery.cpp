#include "game/social/social_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class SocialGallery : public WithSocial<Gallery> {
 protected:
  void OpenSocial(std::string_view device) {
    StartSocial(device);
    WithSocial::OpenSocial();
    player.Wait(0.5);
  }
};

TEST_F(SocialGallery, Social) {
  OpenSocial("pc");
  Snap("social");
  ASSERT_TRUE(player.Tap("btn_int_social_lft_requests"));
  player.Wait(0.3);
  Snap("social_requests");
  // The game's own friend, whose line under the name is the longest.
  ASSERT_TRUE(player.Tap("btn_int_social_lft_requests_panel_list_-2_requests_accept"));
  player.Wait(0.3);
  Snap("social_bot");
}

TEST_F(SocialGallery, SocialOnAWidePhone) {
  OpenSocial("android");
  Snap("social_android");
}

}  // namespace
}  // namespace curio::test
