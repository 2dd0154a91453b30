/*
 * Drives the dialog that sells and opens puzzle packs from the collection room. A row of packs has
 * one selected; the arrows or a drag change it, and the price labels and the buy and open buttons
 * follow the selection. Buying spends diamonds or star dust, and opening plays a burst of pieces
 * while the collection behind counts them. Item counts are set before the dialog opens, and packs
 * are removed or a season chosen before the game starts.
 */
#include <gmock/gmock.h>

#include "game/puzzles/puzzle_fixture.h"

namespace curio::test {
namespace {

constexpr char kPacks[] = "int_dialog_puzzle_packs";

class PacksDialogTest : public WithPuzzles<GameTest> {
 protected:
  void OpenPacks() {
    OpenCollection();
    player.Tap("btn_int_puzzle_collection_packs");
    ASSERT_TRUE(WaitForWindow(kPacks));
    // Lets the opening movement finish, so that positions, scales and taps are those of the
    // resting dialog.
    player.Wait(1.1);
  }
  // Returns the name without its kind; callers put "txt_", "btn_" or "obj_" in front.
  static std::string Slots(std::string_view part) { return Concat("int_dialog_puzzle_packs_mid_slots_", part); }
  std::string Count(std::string_view pack) const {
    return TextOf(Concat("txt_int_dialog_puzzle_packs_", pack, "_count"));
  }
  std::string IconClip(std::string_view pack) const {
    return Find(Concat("anm_int_dialog_puzzle_packs_", pack, "_icon")).clip();
  }
  // Makes packs of these no packs at all.
  void Unpack(std::vector<const char*> packs) {
    Value items = List();
    for (const char* pack : packs) {
      // The item keeps its name but loses its pack type, so the dialog no longer lists it.
      items.Append(Record{{"name", pack}, {"type", "IT_Null"}, {"res", List{"assets/content/items/wand"}}});
    }
    content.Add("items", items);
  }
};

// The season's trim on the window's sides hangs clear of the arrows that page through the packs.
TEST_F(PacksDialogTest, TheSeasonsTrimKeepsOffThePacksArrows) {
  UseSeason("christmas");
  StartAtLevel(2);
  OpenPacks();
  for (const char* trim :
       {"anm_int_dialog_puzzle_packs_mid_decor_events", "anm_int_dialog_puzzle_packs_lft_decor_events"}) {
    // Checked first, because a trim that is not shown would make the overlap check below
    // meaningless.
    ASSERT_TRUE(IsShown(trim)) << trim;
    for (const char* arrow :
         {"obj_int_dialog_puzzle_packs_mid_slots_arrow_left", "obj_int_dialog_puzzle_packs_mid_slots_arrow_right"}) {
      EXPECT_FALSE(Find(trim).Intersects(arrow)) << trim << " over " << arrow;
    }
  }
}

TEST_F(PacksDialogTest, OpensOnTheSecondPackWithItsPricesAndBothArrows) {
  StartAtLevel(2);
  OpenPacks();
  // The second pack costs 6 diamonds or 60 star dust, the first 3 diamonds and the third 9, so the
  // price reveals which one is selected.
  EXPECT_EQ(TextOf("txt_" + Slots("buy_lft_count")), "6");
  EXPECT_EQ(TextOf("txt_" + Slots("buy_rgt_count")), "60");
  // None is owned, so the count is blank rather than "x0" and the open button is hidden.
  EXPECT_EQ(Count("puzzle_pack_2"), "");
  EXPECT_EQ(IconClip("puzzle_pack_2"), "pack_red_1");
  EXPECT_FALSE(IsShown("btn_" + Slots("open")));
  EXPECT_TRUE(player.CanTap("obj_" + Slots("arrow_left")));
  EXPECT_TRUE(player.CanTap("obj_" + Slots("scroll_pages_rgt_arrow")));
  // These labels hold the player's balance despite their names: after 6 diamonds are spent on a
  // pack, the first reads 0.
  EXPECT_EQ(TextOf("txt_" + Slots("price_diamonds_count")), "25");
  EXPECT_EQ(TextOf("txt_" + Slots("price_star_dust_count")), "40");
  EXPECT_EQ(Find("obj_int_dialog_puzzle_packs_puzzle_pack_2_hub").scale().x, 1);
  // Packs beside the selected one are drawn at 0.85. The scale is a computed fraction, hence the
  // tolerance.
  EXPECT_NEAR(Find("obj_int_dialog_puzzle_packs_puzzle_pack_1_hub").scale().x, 0.85, 1e-9);

  player.Tap("obj_" + Slots("arrow_left"));
  player.Wait(1.1);
  EXPECT_EQ(TextOf("txt_" + Slots("buy_lft_count")), "3");
  EXPECT_EQ(Find("obj_" + Slots("scroll_pages_lft_arrow")).alpha(), 0.5);
  EXPECT_FALSE(player.CanTap("obj_" + Slots("arrow_left")));
  EXPECT_FALSE(player.CanTap("obj_" + Slots("scroll_pages_lft_arrow")));

  // Two cells of 139 to the left move the selection from the first pack to the third, the end of
  // the row, where the right arrow stops working.
  player.DragBy("obj_int_dialog_puzzle_packs_puzzle_pack_1_hub", {-139 * 2, 0});
  player.Wait(1.1);
  EXPECT_EQ(TextOf("txt_" + Slots("buy_lft_count")), "9");
  EXPECT_FALSE(player.CanTap("obj_" + Slots("arrow_right")));
}

TEST_F(PacksDialogTest, TheCountOfEachPackShowsOnItsCell) {
  // The picture grows with the number owned but stays between 1 and 3: none still shows _1, and 5
  // shows _3.
  const struct {
    int owned;
    const char* text;
    const char* clip;
  } cases[] = {{0, "", "pack_purple_1"},
               {1, "x1", "pack_purple_1"},
               {2, "x2", "pack_purple_2"},
               {3, "x3", "pack_purple_3"},
               {5, "x5", "pack_purple_3"}};
  StartAtLevel(2);
  OpenCollection();
  for (const auto& each : cases) {
    // Sets the count, so the cases don't add up: after 1 and then 2, the cell reads x2.
    GiveItem("puzzle_pack_1", each.owned);
    player.Tap("btn_int_puzzle_collection_packs");
    ASSERT_TRUE(WaitForWindow(kPacks));
    EXPECT_EQ(Count("puzzle_pack_1"), each.text) << each.owned;
    EXPECT_EQ(IconClip("puzzle_pack_1"), each.clip) << each.owned;
    player.TapWhenReady("btn_int_dialog_puzzle_packs_close_button");
    player.Wait(0.5);
  }
}

TEST_F(PacksDialogTest, ARefusedPurchaseOfStarDustExplainsAndOneOfDiamondsLeavesItToTheBank) {
  StartAtLevel(2);
  GiveItem("star_dust", 10);
  GiveItem("diamond", 2);
  OpenPacks();
  // 10 star dust against a price of 60 is refused with an explanation. 2 diamonds against 6 are
  // refused too, but must not bring up that same window.
  player.Tap("btn_" + Slots("buy_rgt"));
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_top_header"), "Not Enough Star Dust");
  player.Tap("btn_int_dialog_common_information_top_exit");
  ASSERT_TRUE(WaitForWindow(kPacks));

  player.Tap("btn_" + Slots("buy_lft"));
  player.Wait(1);
  EXPECT_NE(TopWindow(), "wnd_int_dialog_common_information");
  CloseAllWindows();

  // Exactly the price is enough: the balance falls to 0, and the cell's count, the balance label
  // and the open button change without reopening the dialog.
  GiveItem("diamond", 6);
  player.Tap("btn_int_puzzle_collection_packs");
  ASSERT_TRUE(WaitForWindow(kPacks));
  player.Tap("btn_" + Slots("buy_lft"));
  EXPECT_EQ(CountOf("puzzle_pack_2"), 1);
  EXPECT_EQ(CountOf("diamond"), 0);
  EXPECT_EQ(Count("puzzle_pack_2"), "x1");
  EXPECT_EQ(TextOf("txt_" + Slots("price_diamonds_count")), "0");
  EXPECT_TRUE(player.CanTap("btn_" + Slots("open")));

  GiveItem("star_dust", 60);
  player.Tap("btn_" + Slots("buy_rgt"));
  EXPECT_EQ(CountOf("puzzle_pack_2"), 2);
  EXPECT_EQ(CountOf("star_dust"), 0);
  EXPECT_EQ(Count("puzzle_pack_2"), "x2");
}

TEST_F(PacksDialogTest, OpeningBurstsThePiecesIntoTheirSpotsAndShowsThemInTheCollection) {
  StartAtLevel(2);
  GiveItem("puzzle_pack_3", 2);
  OpenPacks();
  player.Tap("obj_" + Slots("arrow_right"));
  player.Wait(1.1);
  player.Tap("btn_" + Slots("open"));
  // The pack is spent and its 3 pieces are counted in the collection while the burst is still
  // playing.
  EXPECT_EQ(CountOf("puzzle_pack_3"), 1);
  EXPECT_EQ(Count("puzzle_pack_3"), "x1");
  EXPECT_EQ(TextOf("txt_int_puzzle_collection_count"), "3 of 12 pieces");
  ASSERT_TRUE(Find("obj_int_dialog_puzzle_packs_open_anims_active").Exists());
  int dimmed = 0;
  for (int spot = 1; spot <= 14; ++spot) {
    const bool piece = Find(Concat("puzzle_piece_", spot)).Exists();
    const double alpha = Find(Concat("spr_int_dialog_puzzle_packs_open_anims_green_alpha_", spot, "_active")).alpha();
    // The two conditions are opposites: a spot either holds a piece or has its green glow at alpha
    // 0. With 3 pieces on 14 spots, 11 stay dark.
    EXPECT_NE(piece, alpha == 0) << spot;
    dimmed += alpha == 0 ? 1 : 0;
  }
  EXPECT_EQ(dimmed, 11);

  // A tap during a burst opens the second pack instead of being dropped: 3 + 3 makes 6 pieces, and
  // with no pack left the button disappears.
  player.Tap("btn_" + Slots("open"));  // again while it bursts
  player.Wait(3);
  EXPECT_FALSE(Find("obj_int_dialog_puzzle_packs_open_anims_active").Exists());
  EXPECT_EQ(TextOf("txt_int_puzzle_collection_count"), "6 of 12 pieces");
  EXPECT_FALSE(IsShown("btn_" + Slots("open")));
}

TEST_F(PacksDialogTest, ClosingDuringABurstDeletesItAndShowsAtMostFourteenPieces) {
  StartAtLevel(2);
  GiveItem("puzzle_pack_2", 1);
  // Stands in for the real opening to return 20 pieces, more than the 14 spots can show; the
  // surplus must be left out without trouble.
  puzzle_core().TryOpenPack = [](const std::string&) { return std::vector<int>(20, 1); };
  OpenPacks();
  player.Tap("btn_" + Slots("open"));
  for (int spot = 1; spot <= 14; ++spot) EXPECT_TRUE(Find(Concat("puzzle_piece_", spot)).Exists()) << spot;
  player.Tap("btn_int_dialog_puzzle_packs_close_button");
  // The burst survives the tap itself and is gone 0.35 seconds later, together with the row of
  // packs, so nothing is left in the room.
  EXPECT_TRUE(Find("obj_int_dialog_puzzle_packs_open_anims_active").Exists());
  player.Wait(0.35);
  EXPECT_FALSE(Find("obj_int_dialog_puzzle_packs_open_anims_active").Exists());
  EXPECT_FALSE(Find("scc_int_dialog_puzzle_packs_mid_packs").Exists());
}

TEST_F(PacksDialogTest, WithASinglePackItIsSelectedAndWithNoneNothingIsOffered) {
  Unpack({"puzzle_pack_2", "puzzle_pack_3"});
  StartAtLevel(2);
  OpenPacks();
  // The price of 3 shows that the first pack is selected, as there is no second one to open on.
  EXPECT_EQ(TextOf("txt_" + Slots("buy_lft_count")), "3");
  EXPECT_FALSE(player.CanTap("obj_" + Slots("arrow_left")));
  EXPECT_FALSE(player.CanTap("obj_" + Slots("arrow_right")));
}

TEST_F(PacksDialogTest, WithNoPackNothingIsOffered) {
  Unpack({"puzzle_pack_1", "puzzle_pack_2", "puzzle_pack_3"});
  StartAtLevel(2);
  OpenPacks();
  // With an empty row there is no selection to price or open, so the buttons are hidden and none
  // of the four arrows responds.
  for (const char* button : {"buy_lft", "buy_rgt", "open"}) EXPECT_FALSE(IsShown("btn_" + Slots(button))) << button;
  for (const char* arrow : {"arrow_left", "arrow_right", "scroll_pages_lft_arrow", "scroll_pages_rgt_arrow"}) {
    EXPECT_FALSE(player.CanTap("obj_" + Slots(arrow))) << arrow;
  }
}

}  // namespace
}  // namespace curio::test
