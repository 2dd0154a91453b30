#include "game/social/social_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class FriendGallery : public WithSocial<Gallery> {
 protected:
  void SearchFor(std::string_view device, std::string_view text) {
    StartSocial(device);
    OpenSearch();
    if (text.empty()) return;
    player.Type(text);
    player.PressEnter();
    Settle();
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

// A search that finds nobody, on a tablet, where the keyboard's bar stands over the dialog's foot.
TEST_F(FriendGallery, FriendSearchEmptyOnATablet) {
  SearchFor("ios", "Nobody Here");
  Snap("friend_search_empty_ios");
}

// A single letter is refused with a word for names as for ids.
TEST_F(FriendGallery, FriendSearchRefused) {
  SearchFor("pc", "a");
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  player.Wait(0.5);
  Snap("friend_search_refused");
}

}  // namespace
}  // namespace curio::test
