/*
 * Takes pictures of the halloween ghost album on a computer and on a wide phone: the menu, a new
 * ghost flying in, the page after it has landed, and the card of an owned ghost. The saved ghosts
 * and the GhostCatched report are both in place before the album opens, because the record fills
 * the cells and the report starts the fly-in.
 */
#include "engine/documents/documents.h"
#include "engine/engine.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class GhostAlbumGallery : public Gallery, public testing::WithParamInterface<const char*> {
 protected:
  // The suffix keeps the phone's pictures apart from the computer's, as in ghost_album_menu_phone.
  std::string Name(std::string_view page) const {
    return std::string_view(GetParam()) == "phone" ? Concat(page, "_phone") : std::string(page);
  }
};

TEST_P(GhostAlbumGallery, MenuPageFlyInAndCard) {
  if (std::string_view(GetParam()) == "phone") UseDevice("android", Size{2340, 1080});
  UseSeason("halloween");
  StartFreePlay();
  engine().documents().Upsert("player/ghosts:name", "halloween",
                              Record{{"ghosts", List{Record{{"name", "green_wisp"}, {"count", 12}},
                                                     Record{{"name", "green_frog"}, {"count", 1}}}}});
  Send("GhostCatched", Record{{"group", "green"}, {"name", "green_frog"}});
  player.TapWhenReady("btn_int_panel_buttons");
  player.Wait(0.4);
  player.TapWhenReady("btn_int_button_album");
  ASSERT_TRUE(WaitForWindow("int_dialog_albumghosts"));
  player.Wait(0.5);
  Snap(Name("ghost_album_menu"));
  player.Tap("obj_int_dialog_albumghosts_mid_menu_item1");
  player.Wait(1.2);
  Snap(Name("ghost_album_fly_in"));
  player.Tap("obj_int_dialog_albumghosts_mid_ghost_anims");
  player.Wait(3);
  Snap(Name("ghost_album_page"));
  player.Tap("obj_int_dialog_albumghosts_item_1");
  player.Wait(0.6);
  Snap(Name("ghost_album_card"));
}

INSTANTIATE_TEST_SUITE_P(Looks, GhostAlbumGallery, testing::Values("pc", "phone"));

}  // namespace
}  // namespace curio::test
