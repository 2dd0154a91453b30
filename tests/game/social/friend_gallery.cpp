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

}  // namespace
}  // namespace curio::test
