#include "core/map/map_objects.h"
#include "game/runtime/cmn.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

struct Screen {
  const char* device;
  Size size;
};

class WyvernTowerTest : public GameTest, public testing::WithParamInterface<Screen> {
 protected:
  void OpenReadyToSend() {
    UseDevice(GetParam().device, GetParam().size);
    StartFreePlay();
    Core<core::MapObjects>().SetState("bld_wyverntower", MapObjectState::kOwned);
    player.Wait(2);
    ASSERT_TRUE(player.TapWhenReady("obj_intersection_bld_wyverntower_gate"));
    player.Wait(2);
    for (int box = 1; box <= 3; ++box)
      ASSERT_TRUE(player.Tap(Concat("btn_bld_wyverntower_ship_mid_boxes_box_", box, "_pack")));
    player.Wait(1);
  }

  Rect Bounds(std::string_view object) const { return Find(object).ScreenBounds().value_or(Rect{}); }
};

// The lesson points at a place on the game field near the screen's foot, its arrow coming from the left a little above
// it: the window's foot must hold the button level with the arrow and just short of that place, inside the screen,
// and itself stand beside, not over, the buttons of the screen's corner.
TEST_P(WyvernTowerTest, TheSendButtonStandsAtItsPlaceInTheWindowsFoot) {
  OpenReadyToSend();
  const Rect button = Bounds("btn_bld_wyverntower_ship_send");
  ASSERT_FALSE(button.IsEmpty());
  const Size screen = GetParam().size;
  const double s = Service<Cmn>().GetInterfaceScale();
  EXPECT_NEAR(button.Center().x, 772.0 / 1024 * screen.w - 28 * s, 1);
  EXPECT_NEAR(button.Center().y, 747.0 / 768 * screen.h - 9 * s, 1);

  const Rect foot = Bounds("spr_bld_wyverntower_ship_bot_beam");
  EXPECT_EQ(foot.Intersection(button), button) << "the button hangs out of the window's foot";
  const Rect whole{0, 0, screen.w, screen.h};
  EXPECT_EQ(whole.Intersection(button), button);
  EXPECT_LE(foot.Bottom(), screen.h + 0.01) << "the window's foot is cut by the screen's edge";
  for (const char* hud : {"btn_int_button_laboratory", "btn_int_button_map"}) {
    if (Find(hud).IsOnScreen()) {
      EXPECT_FALSE(Bounds(hud).Intersects(foot)) << hud << " under the window's foot";
    }
  }
  EXPECT_TRUE(player.Tap("btn_bld_wyverntower_ship_send"));
}

INSTANTIATE_TEST_SUITE_P(Screens, WyvernTowerTest,
                         testing::Values(Screen{"android", {1024, 768}}, Screen{"android", {2340, 1080}},
                                         Screen{"android", {1600, 768}}));

}  // namespace
}  // namespace curio::test
