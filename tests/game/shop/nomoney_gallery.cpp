#include "core/economy/economy.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, Nomoney) {
  StartFreePlay();
  GiveItem("diamond", 3);
  player.Wait(3);  // for the count that floats up to fade
  EXPECT_FALSE(Core<core::Economy>().Spend({{"diamond", 15}}));
  ASSERT_TRUE(WaitForWindow("int_dialog_nomoney"));
  player.Wait(0.5);
  Snap("nomoney");
}

}  // namespace
}  // namespace curio::test
