/*
 * Plays throws at the personal table and watches what the screen tells about them. One test
 * follows the message parts that appear after a throw and compares their bounds with the price,
 * the prizes and the outcome line; it runs on two devices. The other repeats throws until both
 * outcome texts were read.
 */
#include <set>

#include "core/map/map_objects.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

class PersonalTableTest : public GameTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Devices, PersonalTableTest, testing::Values("pc", "android"));

// The stake of a throw sinks from the price that it pays, not across the prizes in the table's middle.
TEST_P(PersonalTableTest, TheStakeSinksFromThePrice) {
  // The "pc" case keeps the device that the fixture starts with.
  if (std::string_view(GetParam()) == "android") UseDevice("android", Size{2340, 1080});
  StartFreePlay("rm_keymasterworkshop");
  Core<core::MapObjects>().SetState("bld_personaltable", MapObjectState::kOwned);
  player.Wait(2);
  ASSERT_TRUE(player.TapWhenReady("obj_keymasterworkshop_bld_personaltable_gate"));
  player.Wait(2);
  ASSERT_TRUE(player.Tap("obj_bld_personaltable_mid_prize_2"));
  ASSERT_TRUE(player.Tap("btn_bld_personaltable_bot_roll"));
  const std::optional<Rect> icon = Find("spr_bld_personaltable_price_icon").ScreenBounds();
  const std::optional<Rect> count = Find("txt_bld_personaltable_price_count").ScreenBounds();
  ASSERT_TRUE(icon && count);
  // The smallest box around icon and count, taking the icon to be on the left. With the icon from
  // y 10 to 40 and the count from 15 to 45, it starts at 10 and is 35 high.
  const Rect price{icon->x, std::min(icon->y, count->y), count->Right() - icon->x,
                   std::max(icon->Bottom(), count->Bottom()) - std::min(icon->y, count->y)};
  int seen = 0;
  // Thirty short steps follow the movement over 3 units of waiting; a single look at the end would
  // miss a part that crosses a prize on its way.
  for (int step = 0; step < 30; ++step) {
    player.Wait(0.1);
    for (const Object& message : Find("int_system_message").Children()) {
      for (const Object& part : message.Children()) {
        if (!part.name().starts_with("txt_int_system_message_default_extended_") || !part.IsOnScreen()) continue;
        ++seen;
        // Only the first look is held to the price, as the parts move away from it later.
        if (step == 0) {
          EXPECT_TRUE(part.ScreenBounds()->Intersects(price)) << "it starts at the price";
        }
        for (int prize = 1; prize <= 3; ++prize) {
          EXPECT_FALSE(part.Intersects(Concat("spr_bld_personaltable_mid_prize_", prize, "_bg"))) << prize;
        }
        EXPECT_FALSE(part.Intersects("txt_bld_personaltable_outcome"));
      }
    }
  }
  // Without a part on screen none of the checks above would run, and the test would pass without
  // having looked at anything.
  EXPECT_GT(seen, 0);
}

using PersonalTableOutcomeTest = GameTest;

// Each throw tells in words whether the chosen prize was won.
TEST_F(PersonalTableOutcomeTest, EachThrowTellsItsOutcomeInWords) {
  StartFreePlay("rm_keymasterworkshop");
  Core<core::MapObjects>().SetState("bld_personaltable", MapObjectState::kOwned);
  GiveItem("coin", 5000);
  player.Wait(2);
  ASSERT_TRUE(player.TapWhenReady("obj_keymasterworkshop_bld_personaltable_gate"));
  player.Wait(2);
  ASSERT_TRUE(player.TapWhenReady("obj_bld_personaltable_mid_prize_2"));
  std::set<std::string> outcomes;
  // Stops as soon as both texts were seen; the set drops repeats, and a third wording would fail
  // the comparison below.
  for (int throw_ = 0; throw_ < 20 && outcomes.size() < 2; ++throw_) {
    ASSERT_TRUE(player.TapWhenReady("btn_bld_personaltable_bot_roll"));
    player.Wait(0.5);
    outcomes.insert(TextOf("txt_bld_personaltable_outcome"));
    ExpectNoRawTexts();
  }
  EXPECT_EQ(outcomes, (std::set<std::string>{"You win!", "Not this time."}));
}

}  // namespace
}  // namespace curio::test
