/*
 * Opens the puzzle collection room and checks what it shows for the current puzzle and where its
 * buttons lead. Pieces and cooldowns are set up through the puzzle fixture, partly before the room
 * opens and partly while it is on screen. The second case needs the screen to be told of the new
 * pieces through a hook.
 */
#include "game/ports/screens.h"
#include "game/puzzles/puzzle_fixture.h"

namespace curio::test {
namespace {

class CollectionScreenTest : public WithPuzzles<GameTest> {
 protected:
  CollectionScreenTest() { StartAtLevel(2); }
};

TEST_F(CollectionScreenTest, ShowsTheCurrentPuzzlesPiecesAndTheNewOnesFromAPack) {
  const std::vector<Value>& opened = Watch("int_puzzle_collection:opened");
  GiveItem("puzzle_pack_2", 1);
  ASSERT_EQ(puzzle_core().TryOpenPack("puzzle_pack_2").size(), 2u);
  OpenCollection();
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(TextOf("txt_int_puzzle_collection_title"), "The Castle by Night");
  EXPECT_EQ(TextOf("txt_int_puzzle_collection_count"), "2 of 12 pieces");
  // Play needs all 12 pieces, and the pack gave 2.
  EXPECT_FALSE(player.CanTap("btn_int_puzzle_collection_play")) << "not whole";

  const std::vector<int> added = [&] {
    GiveItem("puzzle_pack_1", 1);
    return puzzle_core().TryOpenPack("puzzle_pack_1");
  }();
  ASSERT_EQ(added.size(), 1u);
  // The pack was opened outside the screen, so this hook makes it take up the new piece: 2 + 1
  // gives "3 of 12 pieces".
  Int<ScreenHooks>().PuzzleCollectionUpdate();
  EXPECT_EQ(TextOf("txt_int_puzzle_collection_count"), "3 of 12 pieces");
  const std::string piece = Concat("spr_int_puzzle_collection_piece_", added[0]);
  EXPECT_TRUE(Find(piece).Exists());
  // The piece exists at once but is checked as visible a second later, when it has had time to
  // appear.
  player.Wait(1);
  EXPECT_TRUE(IsShown(piece));
  EXPECT_EQ(Find(piece).resource(), "assets/content/pz_castle/puzzle_t");

  player.TapWhenReady("btn_int_button_exit");
  EXPECT_TRUE(WaitForRoom("rm_intersection"));
}

TEST_F(CollectionScreenTest, PlaysAWholePuzzleUnlessItRests) {
  CompleteCurrent();
  StartCooldown(Current());
  OpenCollection();
  EXPECT_FALSE(player.CanTap("btn_int_puzzle_collection_play"));
  EXPECT_TRUE(IsShown("obj_int_puzzle_collection_rest_timer"));

  // One second over an hour outlasts the default cooldown; the wait that follows gives the screen
  // time to notice and drop the timer.
  SkipTime(3601);
  player.Wait(1.5);
  EXPECT_FALSE(Find("obj_int_puzzle_collection_rest_timer").Exists());
  player.TapWhenReady("btn_int_puzzle_collection_play");
  EXPECT_TRUE(WaitForRoom("int_puzzle"));
}

TEST_F(CollectionScreenTest, InfoAndTheDialogsOpenFromItsButtons) {
  OpenCollection();
  player.Tap("btn_int_puzzle_collection_info");
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  // The information window must go before the list button beneath it is tapped.
  CloseAllWindows();
  player.Tap("btn_int_puzzle_collection_list");
  EXPECT_TRUE(WaitForWindow("int_dialog_puzzle_list"));
}

}  // namespace
}  // namespace curio::test
