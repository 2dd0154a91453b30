#include "support/gallery.h"

namespace curio::test {
namespace {

class SocialGallery : public Gallery {
 protected:
  void OpenSocial(std::string_view device) {
    if (device == "android") UseDevice("android", Size{2340, 1080});
    BeforeStart([this] { SetLevel(11); });
    StartFreePlay();
    ASSERT_TRUE(player.TapWhenReady("btn_int_panel_buttons"));
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_social"));
    ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_social"; }));
    player.Wait(1);
  }
};

TEST_F(SocialGallery, Social) {
  OpenSocial("pc");
  Snap("social");
  ASSERT_TRUE(player.Tap("btn_int_social_lft_requests"));
  player.Wait(0.3);
  Snap("social_requests");
}

TEST_F(SocialGallery, SocialOnAWidePhone) {
  OpenSocial("android");
  Snap("social_android");
}

}  // namespace
}  // namespace curio::test
