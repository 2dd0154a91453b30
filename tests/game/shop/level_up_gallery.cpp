#include "core/economy/profile.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, LevelUp) {
  StartFreePlay();
  Core<core::Profile>().AddExperience(80);
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  player.Wait(0.5);
  Snap("level_up");
}

}  // namespace
}  // namespace curio::test
