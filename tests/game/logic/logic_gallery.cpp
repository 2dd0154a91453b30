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
  player.Hover(landed.at(3).Text());
  player.Wait(0.35);
  Snap("logic_rewards_flying");
}

}  // namespace
}  // namespace curio::test
