#include <gmock/gmock.h>

#include "game/collections/album_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class AlbumsGallery : public WithAlbum<Gallery> {};

// The menu, a page with caught and missing items, a reveal waiting for its tap and an item's panel, on a computer and
// on a wide phone.
TEST_P(AlbumsGallery, Album) {
  for (const char* device : {"pc", "android"}) {
    StartWithCounts({{album().first_item, 3}, {album().second_item, 1}}, device);
    this->Send(album().catch_message, Record{{"group", album().first_group}, {"name", album().second_item}});
    OpenAlbum();
    const std::string prefix = Concat(album().season, "_album_", device);
    Snap(prefix + "_menu");
    EXPECT_THAT(CutLines(), testing::IsEmpty()) << "the tabs' names are whole";
    ASSERT_TRUE(player.Tap(Tab(1)));
    player.Wait(1.2);
    Snap(prefix + "_reveal");
    ASSERT_TRUE(player.TapWhenReady(Name("obj", "mid_ball_anims")));
    player.Wait(1.5);
    Snap(prefix + "_page");
    ASSERT_TRUE(player.Tap(Cell(1)));
    player.Wait(0.6);
    Snap(prefix + "_info");
    Quit();
  }
}

INSTANTIATE_TEST_SUITE_P(Seasons, AlbumsGallery, testing::Values(kGlobes, kEggs),
                         [](const auto& info) { return std::string(info.param.season); });

}  // namespace
}  // namespace curio::test
