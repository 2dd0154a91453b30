#include "game/runtime/cmn.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class FriendGallery : public Gallery {
 protected:
  void SearchFor(std::string_view device, std::string_view text) {
    if (device == "android") UseDevice("android", Size{2340, 1080});
    BeforeStart([this] { SetLevel(11); });
    StartFreePlay();
    ASSERT_TRUE(player.TapWhenReady("btn_int_panel_buttons"));
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_social"));
    ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_social"; }));
    ASSERT_TRUE(player.TapWhenReady("btn_int_social_mid_tab_friends_open_friends_add"));
    ASSERT_TRUE(WaitForWindow("int_dialog_friend"));
    if (text.empty()) return;
    player.Type(text);
    player.PressEnter();
    ASSERT_TRUE(player.WaitUntil([this] { return !Service<Cmn>().waiting().IsShown(); }));
    player.Wait(1.5);
  }
};

TEST_F(FriendGallery, FriendSearch) {
  SearchFor("pc", "");
  Snap("friend_search");
}

TEST_F(FriendGallery, FriendSearchFound) {
  SearchFor("pc", "an");
  Snap("friend_search_found");
}

TEST_F(FriendGallery, FriendSearchOnAWidePhone) {
  SearchFor("android", "an");
  Snap("friend_search_android");
}

}  // namespace
}  // namespace curio::test
