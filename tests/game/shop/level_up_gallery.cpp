#include "core/economy/profile.h"
#include "game/ports/overlays.h"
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

// Coins and diamonds told while the window is up, on a tablet: they stand beside its texts and buttons.
TEST_F(Gallery, LevelUpWithCountsOnATablet) {
  UseDevice("ios");
  StartFreePlay();
  Core<core::Profile>().AddExperience(80);
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  player.Wait(0.5);
  const Vec2 middle = Find("txt_int_dialog_levelup_top_header").ScreenPosition();
  for (const PopupItem& item : {PopupItem{"coin", 200, {}}, PopupItem{"diamond", 3, {}}}) {
    Int<OverlayOperations>().ExtendedShow(Find("int_system_message").FromScreen(middle), item);
  }
  player.Wait(1);
  Snap("level_up_counts_ios");
}

}  // namespace
}  // namespace curio::test
