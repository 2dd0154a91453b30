/*
 * Poses parts of the interface and takes a named picture of each. Every test fills the screen with
 * sample content, waits until the movement is over and only then takes the snap, as an earlier one
 * would catch things halfway. Two of them run on the bare level, the last in the full game.
 */
#include "game/ui/dialog_window.h"
#include "game/ui/screens.h"
#include "game/ui/ui_fixture.h"
#include "game/ui/widgets/prices.h"
#include "game/ui/widgets/reward_row.h"
#include "game/ui/widgets/scroll_list.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using UiGallery = WithBareLevel<Gallery>;

TEST_F(UiGallery, Kit) {
  Launch();
  windows().WindowShow("int_dialog_kit", {});
  PricesOf(context()).SetButtonPrice("btn_kit_buy", "diamond", 25);
  PricesOf(context()).SetAmount("obj_kit_coins", 1250);
  PricesOf(context()).SetAmount("obj_kit_diamonds", 8);
  Find("txt_kit_slot_count").SetNumber(12);
  Find("txt_kit_bar_amber").SetText("52 / 80");
  player.Wait(kSettle);
  // The window has settled by now, so the pointer lands on a button at rest. The second wait lets
  // the hover effect finish before the picture.
  player.Hover("btn_kit_small_green");
  player.Wait(kSettle);
  Snap("ui_kit");
}

TEST_F(UiGallery, Dialog) {
  Launch();
  DialogWindow window(context(), "int_dialog_sample");
  RewardRow rewards(context(), "int_dialog_sample_reward", "obj_int_dialog_sample_default_reward");
  ScrollList items(context(), "int_dialog_sample_items");
  window.Init();
  // The action fills the dialog as it opens. It captures by reference, so the window, the row and
  // the list must live on in the test's scope.
  window.Show([&] {
    rewards.Show(window.Part("obj", "mid_reward"), {{"coin", 150}, {"diamond", 2}, {"experience", 40}}).SetY(40);
    items.Begin("scc_int_dialog_sample_default");
    for (const char* picture : {"int_player", "int_map", "int_laboratory", "int_puzzle", "int_tourney_top"}) {
      const Object cell = items.AddCell("obj_int_dialog_sample_default_item");
      // Each cell has its own name, and its icon is found by a name built from that, so the five
      // cells get different pictures.
      Find(ObjectName(cell).Part("spr", "_icon")).SetResource(Concat("assets/content/interface/screens/", picture));
    }
    // The list is closed off after its last cell and before the layout is formed.
    items.Finish({"obj_int_dialog_sample_lft_arrow", "obj_int_dialog_sample_rgt_arrow"});
    window.FormTop({window.Description(), {"reward", 60}, {"items", 108}});
    window.FitCloseButton();
  });
  player.Wait(kSettle);
  Snap("ui_dialog");
}

// This takes the plain gallery base, with the game's own catalog, since it starts real play.
TEST_F(Gallery, PlainScreen) {
  StartFreePlay();
  ScreensOf(context()).InventoryOpen();
  player.Wait(1.5);
  Snap("ui_plain_screen");
}

}  // namespace
}  // namespace curio::test
