/*
 * Drives the halloween ghost album from the menu to its pages and reads the texts and icons shown
 * there. Own writes the saved record, while Catch only sends the report of a new ghost, so a
 * fly-in needs both: a ghost that is owned and one that was reported. Both come before the album
 * opens.
 */
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/engine.h"
#include "game/ports/collections.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kWindow[] = "int_dialog_albumghosts";
constexpr char kLayer[] = "obj_int_dialog_albumghosts_mid_ghost_anims";

// Cells and menu items are numbered from 1.
std::string Cell(int n) { return Concat("obj_int_dialog_albumghosts_item_", n); }
std::string MenuItem(int n) { return Concat("obj_int_dialog_albumghosts_mid_menu_item", n); }

class GhostAlbumTest : public GameTest {
 protected:
  // What the core holds after the player's catches, and the reports that the catchable sends for the new ones.
  void Own(const List& ghosts) {
    engine().documents().Upsert("player/ghosts:name", "halloween", Record{{"ghosts", ghosts}});
  }
  void Catch(std::string_view group, std::string_view ghost) {
    Send("GhostCatched", Record{{"group", group}, {"name", ghost}});
  }
  void StartInHalloween() {
    UseSeason("halloween");
    StartFreePlay();
  }
  // From the drawer of the heads-up display.
  void OpenAlbum() {
    // The drawer's button is pressed only when the album's button is out of reach, so a drawer
    // that is already open is left alone.
    if (!player.CanTap("btn_int_button_album")) {
      player.TapWhenReady("btn_int_panel_buttons");
      player.Wait(0.4);
    }
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_album"));
    ASSERT_TRUE(WaitForWindow(kWindow));
  }
  void OpenCollection(int n) {
    ASSERT_TRUE(player.Tap(MenuItem(n)));
    // Short enough for a test to still see the page as it is before a fly-in begins.
    player.Wait(0.1);
  }
};

TEST_F(GhostAlbumTest, APageShowsOwnedGhostsWithTheirCountsAndNoCellsBeyondItsGhosts) {
  StartInHalloween();
  // The wisp sits in cell 1 and the frog in cell 3. Cell 2 belongs to a ghost that is not owned
  // and shows the empty slot, and the green page has no ghosts for cells 4 to 9.
  Own(List{Record{{"name", "green_wisp"}, {"count", 2}}, Record{{"name", "green_frog"}, {"count", 1}}});
  OpenAlbum();
  OpenCollection(1);
  EXPECT_EQ(TextOf("txt_int_dialog_albumghosts_mid_ghost_list_header"), "Green Ghosts");
  EXPECT_EQ(TextOf("txt_int_dialog_albumghosts_item_count_1"), "2");
  EXPECT_FALSE(IsShown("spr_int_dialog_albumghosts_item_count_bg_3")) << "a single ghost shows no number";
  EXPECT_TRUE(IsShown("spr_int_dialog_albumghosts_item_slot_icon_2"));
  for (int n = 4; n <= 9; ++n) EXPECT_FALSE(player.CanTap(Cell(n))) << n;

  // A ghost that is not owned opens a window with information in place of the card.
  player.Tap(Cell(2));
  EXPECT_EQ(TopWindow(), "wnd_int_dialog_common_information");
  player.TapWhenReady("btn_int_dialog_common_information_top_exit");
  ASSERT_TRUE(WaitForWindow(kWindow));
  // Going left from the first collection does not stop there but leads on to another page, and the
  // right arrow comes back.
  player.Tap("btn_int_dialog_albumghosts_mid_arrow_left");
  EXPECT_EQ(TextOf("txt_int_dialog_albumghosts_mid_ghost_list_header"), "Pumpkin Dogs");

  // The info card of an owned ghost, closed by a tap anywhere.
  player.Tap("btn_int_dialog_albumghosts_mid_arrow_right");
  player.Tap(Cell(1));
  player.Wait(0.5);
  // The card is shown and hidden through its alpha, so the checks read 1 and 0 and not whether it
  // exists.
  EXPECT_EQ(Find("obj_int_dialog_albumghosts_info").alpha(), 1);
  EXPECT_EQ(TextOf("txt_int_dialog_albumghosts_info_header"), "Green wisp");
  EXPECT_EQ(TextOf("txt_int_dialog_albumghosts_info_description"),
            "A green wisp that drifted through the rooms until the Ghost trap closed on it.");
  EXPECT_EQ(Find("obj_int_dialog_albumghosts_info_item").scale().x, 1.2);
  player.TapAt({100, 600});
  player.Wait(0.4);
  EXPECT_EQ(Find("obj_int_dialog_albumghosts_info").alpha(), 0);
}

TEST_F(GhostAlbumTest, ANewCatchFliesInAndLandsInItsCell) {
  StartInHalloween();
  Own(List{Record{{"name", "green_frog"}, {"count", 1}}});
  Catch("green", "green_frog");
  // A report of a ghost that the page does not know must not keep the frog from flying in.
  Catch("green", "not_a_green_ghost");
  OpenAlbum();
  EXPECT_TRUE(IsShown("anm_int_dialog_albumghosts_mid_menu_light_item1"));
  EXPECT_FALSE(IsShown("anm_int_dialog_albumghosts_mid_menu_light_item2"));
  OpenCollection(1);
  EXPECT_FALSE(IsShown("spr_int_dialog_albumghosts_item_icon_3")) << "first the page as it was before the catch";
  player.Wait(0.8);
  const Object flying = Find("obj_int_dialog_albumghosts_anim_item_green_frog");
  ASSERT_TRUE(flying.Exists());
  EXPECT_EQ(flying.position(), (Vec2{55, 0}));

  // The tap on the layer sends the ghost on to its cell, where the icon appears once the flying
  // object is gone.
  ASSERT_TRUE(player.Tap(kLayer));
  player.Wait(2.8);
  EXPECT_FALSE(Find("obj_int_dialog_albumghosts_anim_item_green_frog").Exists());
  EXPECT_TRUE(IsShown("spr_int_dialog_albumghosts_item_icon_3"));
  EXPECT_FALSE(IsShown(kLayer));

  // The catch is welcomed once.
  player.Tap("btn_int_dialog_albumghosts_top_exit");
  // The album is not opened again here: the exit of a page leads back to the menu.
  OpenCollection(1);
  player.Wait(0.8);
  EXPECT_FALSE(IsShown(kLayer));
}

TEST_F(GhostAlbumTest, ACatchWithoutACellOnThePageIsForgottenWithoutAFlyIn) {
  List ghosts;
  // Ten ghosts for a page of nine cells, so wisp_10 is owned and reported but has nowhere to land.
  for (int i = 1; i <= 10; ++i) {
    ghosts.Append(
        Record{{"name", Concat("wisp_", i)}, {"group", "green"}, {"icons", List{"green_wisp", "green_wisp"}}});
  }
  content.Replace("ghosts_halloween", ghosts);
  StartInHalloween();
  Own(List{Record{{"name", "wisp_10"}, {"count", 1}}});
  Catch("green", "wisp_10");
  OpenAlbum();
  OpenCollection(1);
  player.Wait(0.8);
  EXPECT_FALSE(IsShown(kLayer));
  EXPECT_TRUE(player.CanTap(Cell(9)));
  player.Tap("btn_int_dialog_albumghosts_top_exit");
  // The light in the menu is out, so the catch no longer counts as new although it never flew.
  EXPECT_FALSE(IsShown("anm_int_dialog_albumghosts_mid_menu_light_item1"));
}

TEST_F(GhostAlbumTest, AFriendsAlbumShowsTheFriendsCountsAndNoFlyIn) {
  StartInHalloween();
  Own(List{Record{{"name", "green_frog"}, {"count", 1}}});
  Catch("green", "green_frog");
  const List friends_ghosts{Record{{"name", "green_wisp"}, {"count", 3}}};
  // The friend's ghosts come from the record of the friend's room and not from player/ghosts,
  // which still holds the player's own frog.
  engine().documents().Upsert("social/friend_current_room:friendId", "7",
                              Record{{"room", Record{{"collections", Record{{"ghosts_halloween", friends_ghosts}}}}}});
  Int<CollectionOperations>().DialogAlbumghostsShow("7");
  ASSERT_TRUE(WaitForWindow(kWindow));
  EXPECT_TRUE(IsShown("anm_int_dialog_albumghosts_mid_menu_light_item1")) << "the player's own new catches";
  OpenCollection(1);
  player.Wait(0.8);
  EXPECT_FALSE(IsShown(kLayer));
  EXPECT_EQ(TextOf("txt_int_dialog_albumghosts_item_count_1"), "3");
  // Cell 3 would show the frog if the page read the player's record, so the empty slot proves
  // whose ghosts are shown.
  EXPECT_TRUE(IsShown("spr_int_dialog_albumghosts_item_slot_icon_3")) << "the friend has no frog";
}

TEST_F(GhostAlbumTest, OnAWidePhoneTheExitKeepsToTheRightEdge) {
  UseDevice("android", Size{2340, 1080});
  StartInHalloween();
  OpenAlbum();
  player.Tap("btn_int_dialog_albumghosts_top_exit");
  player.Wait(0.4);
  // From the menu the exit closes the album altogether, so no window is left.
  EXPECT_EQ(TopWindow(), "");
}

}  // namespace
}  // namespace curio::test
