/*
 * Drives the puzzle list dialog from the collection room: its lock and unlock tabs, its pages, and
 * what a tap on a tile does. That depends on whether the puzzle is complete, current or resting.
 * An incomplete current puzzle blocks the choice of another, a complete one allows it, and a
 * resting one must wait or be paid for. Tests set up progress and cooldowns first and open the
 * list afterwards, then switch to the unlock tab to reach complete puzzles.
 */
#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "game/puzzles/puzzle_fixture.h"

namespace curio::test {
namespace {

constexpr char kList[] = "int_dialog_puzzle_list";

class ListDialogTest : public WithPuzzles<GameTest> {
 protected:
  void OpenList() {
    OpenCollection();
    player.Tap("btn_int_puzzle_collection_list");
    ASSERT_TRUE(WaitForWindow(kList));
    // The window is up before its content has settled, so the tests wait before looking at tiles.
    player.Wait(0.5);
  }
  std::string Tile(std::string_view puzzle) const { return Concat("obj_int_dialog_puzzle_list_mid_puz_", puzzle); }
  // So many more puzzles, "pz_zz_01" and on, which come after the pack's own, all of the castle's picture.
  void AddPuzzles(int count) {
    Value records = List();
    for (int n = 1; n <= count; ++n) {
      // The zero before one-digit numbers makes the order by name match the order by number, as
      // pz_zz_10 would otherwise sort before pz_zz_2.
      records.Append(Record{{"name", Concat(n < 10 ? "pz_zz_0" : "pz_zz_", n)}, {"res", "castle"}});
    }
    content.Add("puzzle", records);
  }
};

TEST_F(ListDialogTest, OpensOnTheLockTabWhoseTilesAreLockedWhileTheCurrentPuzzleIsIncomplete) {
  StartAtLevel(2);
  OpenList();
  EXPECT_TRUE(IsShown("spr_int_puzzle_list_top_lock_open"));
  EXPECT_FALSE(IsShown("spr_int_puzzle_list_top_lock_close"));
  EXPECT_TRUE(IsShown("spr_int_puzzle_list_top_unlock_close"));
  for (const char* puzzle : {"pz_castle", "pz_harbour", "pz_mill"}) {
    EXPECT_THAT(Find(Concat("spr_int_dialog_puzzle_list_mid_puz_icon_", puzzle)).resource(), testing::EndsWith("lock"))
        << puzzle;
  }
  // The three puzzles fit on one page, so neither page arrow has anywhere to go.
  EXPECT_EQ(TextOf("txt_int_dialog_puzzle_list_scroll_pages"), "1 / 1");
  EXPECT_FALSE(player.CanTap("obj_int_dialog_puzzle_list_scroll_pages_lft_arrow"));
  EXPECT_EQ(Find("obj_int_dialog_puzzle_list_scroll_pages_rgt_arrow").alpha(), 0.5);

  player.Tap(Tile("pz_mill"));
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_top_header"), "Not Yet");
  player.Tap("btn_int_dialog_common_information_top_exit");
  ASSERT_TRUE(WaitForWindow(kList));

  player.Tap("btn_int_puzzle_list_top_unlock");
  // With no complete puzzle the tab shows a text in place of tiles, and the page control goes too.
  EXPECT_TRUE(IsShown("txt_int_dialog_puzzle_list_mid")) << "nothing is whole";
  EXPECT_FALSE(IsShown("obj_int_dialog_puzzle_list_scroll_pages"));
}

TEST_F(ListDialogTest, AWholePuzzleLetsTheNextBeChosen) {
  StartAtLevel(2);
  CompleteCurrent();
  OpenList();
  EXPECT_THAT(Find("spr_int_dialog_puzzle_list_mid_puz_icon_pz_mill").resource(), testing::EndsWith("unlock"));
  EXPECT_TRUE(IsShown("anm_int_dialog_puzzle_list_mid_puz_frame_pz_mill"));
  // With the current puzzle whole, this tap makes the mill current, closes the dialog and
  // refreshes the collection behind it, which starts at 0 pieces.
  player.Tap(Tile("pz_mill"));
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(Current(), "pz_mill");
  EXPECT_EQ(TextOf("txt_int_puzzle_collection_title"), "The Mill at Dusk");
  EXPECT_EQ(TextOf("txt_int_puzzle_collection_count"), "0 of 12 pieces");
}

TEST_F(ListDialogTest, TwentyOneTilesMakeTwoPages) {
  // Added to the pack's own three, these make 21 tiles at 20 to a page. The first page ends with
  // pz_zz_17, and pz_zz_18 opens the second in the first spot.
  AddPuzzles(18);
  StartAtLevel(2);
  OpenList();
  EXPECT_EQ(TextOf("txt_int_dialog_puzzle_list_scroll_pages"), "1 / 2");
  EXPECT_EQ(Find(Tile("pz_zz_17")).position(), (Vec2{366, 138}));
  // Tiles of a page not yet visited are absent, not merely hidden.
  EXPECT_FALSE(Find(Tile("pz_zz_18")).Exists()) << "page 2 waits";
  player.Tap("obj_int_dialog_puzzle_list_scroll_pages_rgt_arrow");
  player.Wait(0.5);
  EXPECT_EQ(TextOf("txt_int_dialog_puzzle_list_scroll_pages"), "2 / 2");
  EXPECT_EQ(Find(Tile("pz_zz_18")).position(), (Vec2{-366, -276}));
  EXPECT_TRUE(IsShown(Tile("pz_zz_18")));
  EXPECT_FALSE(player.CanTap("obj_int_dialog_puzzle_list_scroll_pages_rgt_arrow"));
}

TEST_F(ListDialogTest, ACompletePuzzleIsPlayedAfterTheConfirmation) {
  StartAtLevel(2);
  CompleteCurrent();
  OpenList();
  ASSERT_TRUE(IsShown("spr_int_puzzle_list_top_unlock_close")) << "still puzzles to collect";
  player.Tap("btn_int_puzzle_list_top_unlock");
  // The current one returns to the collection; make another current to play this one.
  player.Tap(Tile("pz_castle"));
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(CurrentRoom(), "int_puzzle_collection");

  // The same tile acts differently once another puzzle is current: it asks for confirmation and
  // then starts the game.
  Send("Request_Logic_TrySetCurrentPuzzle", Record{{"name", "pz_mill"}});
  player.Tap("btn_int_puzzle_collection_list");
  ASSERT_TRUE(WaitForWindow(kList));
  player.Tap("btn_int_puzzle_list_top_unlock");
  player.Tap(Tile("pz_castle"));
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation"));
  // Despite its name, this button accepts and leads into the puzzle; the top exit returns to the
  // list.
  player.Tap("btn_int_dialog_common_confirmation_bot_close");
  EXPECT_TRUE(WaitForRoom("int_puzzle"));
}

TEST_F(ListDialogTest, ACooldownCountsDownAndIsBoughtOff) {
  StartAtLevel(2);
  CompleteCurrent();
  // CompleteCurrent works on the current puzzle, so each one is made current before it is
  // completed. The mill is chosen last, leaving both resting puzzles not current.
  Send("Request_Logic_TrySetCurrentPuzzle", Record{{"name", "pz_harbour"}});
  CompleteCurrent();
  Send("Request_Logic_TrySetCurrentPuzzle", Record{{"name", "pz_mill"}});
  StartCooldown("pz_castle", 5);
  // Long enough to outlast the waits below, so the harbour still rests when its tile is tapped
  // after the castle's timer has run out.
  StartCooldown("pz_harbour", 100);
  OpenList();
  player.Tap("btn_int_puzzle_list_top_unlock");
  EXPECT_TRUE(IsShown("obj_int_dialog_puzzle_list_mid_puz_pz_castle_timer"));

  player.Wait(6);
  EXPECT_FALSE(Find("obj_int_dialog_puzzle_list_mid_puz_pz_castle_timer").Exists()) << "it ran out";
  player.Tap(Tile("pz_castle"));
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation"));
  player.Tap("btn_int_dialog_common_confirmation_top_exit");
  ASSERT_TRUE(WaitForWindow(kList));

  const int diamonds = CountOf("diamond");
  player.Tap(Tile("pz_harbour"));
  ASSERT_TRUE(WaitForWindow("int_dialog_cooldown_reset"));
  // This button pays: 5 diamonds go, the cooldown's time event is removed, and the tile then
  // offers play like any rested one.
  player.Tap("btn_int_dialog_cooldown_reset_bot_close");
  ASSERT_TRUE(WaitForWindow(kList));
  EXPECT_EQ(CountOf("diamond"), diamonds - 5);
  EXPECT_FALSE(engine().time_events().Exists("pz_harbour_cooldown"));
  player.Wait(0.5);
  EXPECT_FALSE(Find("obj_int_dialog_puzzle_list_mid_puz_pz_harbour_timer").Exists());
  player.Tap(Tile("pz_harbour"));
  EXPECT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation"));
}

TEST_F(ListDialogTest, TheCurrentPuzzleRestingLeadsBackToTheCollectionUntilItsCountdownEnds) {
  StartAtLevel(2);
  CompleteCurrent();
  StartCooldown("pz_castle", 5);
  OpenList();
  player.Tap("btn_int_puzzle_list_top_unlock");
  EXPECT_TRUE(IsShown("obj_int_dialog_puzzle_list_mid_puz_pz_castle_timer"));
  // While it rests, the current puzzle's tile just closes the list and offers neither play nor a
  // paid reset.
  player.Tap(Tile("pz_castle"));
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  player.Tap("btn_int_puzzle_collection_list");
  ASSERT_TRUE(WaitForWindow(kList));
  player.Tap("btn_int_puzzle_list_top_unlock");
  // Together with the two half-second waits and the window openings, this carries the clock past
  // the 5-second cooldown while the list is open. The castle is still current, yet its tile now
  // asks for confirmation.
  player.Wait(4);
  player.Tap(Tile("pz_castle"));
  EXPECT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation")) << "its countdown ended";
}

TEST_F(ListDialogTest, TheSpeedUpButtonEndsACountdownForItsPrice) {
  StartAtLevel(2);
  CompleteCurrent();
  Send("Request_Logic_TrySetCurrentPuzzle", Record{{"name", "pz_mill"}});
  StartCooldown("pz_castle");
  OpenList();
  player.Tap("btn_int_puzzle_list_top_unlock");
  EXPECT_EQ(TextOf("txt_int_dialog_puzzle_list_mid_puz_pz_castle_timer_price_count"), "5");
  // GiveItem sets the count rather than adding to it: 4 is one short of the price, and the later 5
  // covers it exactly and leaves 0.
  GiveItem("diamond", 4);
  player.Tap("btn_int_dialog_puzzle_list_mid_puz_pz_castle_timer_bust");
  player.Wait(0.5);
  EXPECT_TRUE(Find("obj_int_dialog_puzzle_list_mid_puz_pz_castle_timer").Exists()) << "too few diamonds";
  // Starts again from the collection, so that the second attempt does not depend on what the
  // refusal left open.
  CloseAllWindows();
  player.Tap("btn_int_puzzle_collection_list");
  ASSERT_TRUE(WaitForWindow(kList));
  player.Tap("btn_int_puzzle_list_top_unlock");
  GiveItem("diamond", 5);
  player.Tap("btn_int_dialog_puzzle_list_mid_puz_pz_castle_timer_bust");
  player.Wait(0.5);
  EXPECT_FALSE(Find("obj_int_dialog_puzzle_list_mid_puz_pz_castle_timer").Exists());
  EXPECT_EQ(CountOf("diamond"), 0);
}

}  // namespace
}  // namespace curio::test
