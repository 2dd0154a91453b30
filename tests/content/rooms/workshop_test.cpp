/*
 * Repairs the workshop's door from the square, walks in, restarts the game and walks back out.
 */
#include "core/map/map_objects.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

using WorkshopTest = GameTest;

TEST_F(WorkshopTest, ThePlayerMendsTheDoorOnTheSquareAndWalksInAndOut) {
  StartFreePlay("rm_castlesquare");
  Core<core::MapObjects>().Offer("rm_keymasterworkshop");
  EXPECT_TRUE(player.TapWhenReady("btn_castlesquare_rm_keymasterworkshop_repair"));
  // The first tap only brings up the requirements; this second button carries out the repair.
  EXPECT_TRUE(player.TapWhenReady("btn_castlesquare_rm_keymasterworkshop_repair_required"));
  player.Wait(3);
  EXPECT_TRUE(player.TapWhenReady("obj_castlesquare_rm_keymasterworkshop_gate"));
  player.Wait(2);
  EXPECT_EQ(CurrentRoom(), "rm_keymasterworkshop");

  Quit();
  StartGame();
  // The restart names no room, so the workshop must come from the saved game.
  EXPECT_EQ(CurrentRoom(), "rm_keymasterworkshop");
  EXPECT_TRUE(player.TapWhenReady("btn_int_button_back"));
  player.Wait(2);
  EXPECT_EQ(CurrentRoom(), "rm_castlesquare");
}

}  // namespace
}  // namespace curio::test
