// A shortfall on the first chapter's road leads to the bank's lots, and the player goes on with what they bought.

#include "game/tutorials/chapter_fixture.h"

namespace curio::test {
namespace {

constexpr char kRepair[] = "btn_castlegate_ho_hidingplace_repair";

class ShortfallRoadTest : public Chapter {};

TEST_F(ShortfallRoadTest, ARepairThatThePlayerCannotPayForIsPaidFromTheBank) {
  content.Replace("bank_wheel", List{Record{{"name", "coin"}, {"count", 50}, {"chance", 1}}});
  PlayRoad(false, "the hideout repaired");
  // What the scenes dropped lands first, so that only the purse's own coins are counted.
  ASSERT_TRUE(player.WaitUntil([&] { return Find("hub_int_reward").Children().empty(); }, 40));
  player.Wait(1);
  if (TopWindow() == "int_dialog_levelup") Tap("btn_int_dialog_levelup_bot_close", 1);
  GiveItem("coin", 20);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(kRepair); }));
  Tap(kRepair, 1);
  ASSERT_TRUE(WaitForWindow("int_dialog_nomoney"));
  EXPECT_EQ(TextOf("txt_int_dialog_nomoney_top_header"), "Short of Coins");

  Tap("obj_int_dialog_nomoney_curio.coins.pouch_hub", 1);
  ASSERT_TRUE(WaitForWindow("int_dialog_bankwheel"));
  EXPECT_EQ(CountOf("coin"), 1020);
  Tap("btn_int_dialog_bankwheel_mid_rotate", 9);
  // A level gained on the way may have waited for the wheel.
  if (TopWindow() == "int_dialog_levelup") Tap("btn_int_dialog_levelup_bot_close", 1);
  EXPECT_EQ(TopWindow(), "");

  // The prize drops on the map and flies to the purse by itself.
  player.Wait(30);
  const int coins = CountOf("coin");
  EXPECT_GE(coins, 1070);
  Tap(kRepair, 3);
  EXPECT_EQ(CountOf("coin"), coins - 100);
}

}  // namespace
}  // namespace curio::test
