/*
 * Takes pictures of rewards as they land, fly off and are collected by the level-up window. The
 * core grants them, the logic's reward queue drops them, and the messages watched give the names
 * by which the player reaches them.
 */
#include "core/economy/rewards.h"
#include "game/logic/logic.h"
#include "game/logic/rewards/rewards.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, Rewards) {
  StartFreePlay();
  const auto& landed = Watch("logic:reward_jump");
  Core<core::Rewards>().Grant({{"coin", 120}, {"experience", 20}, {"diamond", 2}, {"feather", 1}, {"wand", 1}}, "");
  LogicOf(context()).rewards().ExecuteRewardQueue();
  player.Wait(0.9);
  Snap("logic_rewards_dropped");

  player.Hover(landed.at(0).Text());
  player.Wait(0.4);
  // The first reward has been flying for 0.75 seconds and the fourth for 0.35 when the picture is
  // taken, so it catches them at different stages.
  player.Hover(landed.at(3).Text());
  player.Wait(0.35);
  Snap("logic_rewards_flying");
}

// The experience raises the level, and the level-up window collects the rest; their counts come once it is closed.
TEST_F(Gallery, RewardsCollectedByTheLevelUp) {
  StartFreePlay();
  player.Wait(2);
  CloseAllWindows();
  const auto& landed = Watch("logic:reward_jump");
  Core<core::Rewards>().Grant({{"experience", 400}, {"coin", 120}, {"feather", 1}}, "");
  LogicOf(context()).rewards().ExecuteRewardQueue();
  player.Wait(0.9);
  player.Tap(landed.at(0).Text());
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  player.Wait(0.6);
  Snap("logic_rewards_levelup");

  // One press need not bring the end of it, so closing is repeated until another window, or none,
  // is on top.
  while (TopWindow() == "int_dialog_levelup") {
    player.Tap("btn_int_dialog_levelup_bot_close");
    player.Wait(0.8);
  }
  player.Wait(0.4);
  Snap("logic_rewards_after_levelup");
}

}  // namespace
}  // namespace curio::test
