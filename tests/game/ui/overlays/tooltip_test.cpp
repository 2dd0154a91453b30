/*
 * Checks where the tooltip's frame stands, when it comes and goes, and how a one-time press
 * catcher behaves beside it. The pointer is placed by a tap before the tooltip is shown, because
 * the frame is positioned from it. One group of tests runs on the usual computer and phone, the
 * other on larger screens where the interface is scaled up.
 */
#include "game/ui/overlays/overlay_fixture.h"
#include "game/ui/taps.h"

namespace curio::test {
namespace {

class TooltipTest : public OverlayOnDevice {
 protected:
  // The pointer must be set before the show, and the wait lets the frame settle before it is
  // measured.
  Rect FrameFor(Vec2 pointer, const TooltipParams& params = {}) {
    player.TapAt(pointer);
    overlays().PopupShow("Brass lamp", params);
    player.Wait(0.25);
    return *Find("grd_int_popup").ScreenBounds();
  }
};
INSTANTIATE_TEST_SUITE_P(Overlays, TooltipTest, Devices());

TEST_P(TooltipTest, StandsClearOfThePointerAndInsideTheScreen) {
  Host("obj_floor", {}).SetInputRect({0, 0, screen().w, screen().h});
  // The phone is told by its wider screen. There the frame keeps 50 units away from the finger.
  const double finger = screen().w > 1024 ? 50 : 0;
  EXPECT_NEAR(FrameFor({500, 400}).Center().x, 500, 1);
  // Above the pointer and centred on it: the lower edge is at 400 with a mouse and at 350 with a
  // finger.
  EXPECT_NEAR(FrameFor({500, 400}).Bottom(), 400 - finger, 1);
  // The sides keep a margin of 20, even when the pointer is only 5 from the edge.
  EXPECT_NEAR(FrameFor({5, 400}).x, 20, 1);
  EXPECT_NEAR(FrameFor({screen().w - 5, 400}).Right(), screen().w - 20, 1);
  // Too near the top to fit above, so the frame moves below and to the left, ending 20 before the
  // pointer. At x = 30 there is no room on the left either, and it starts at 82, to the right.
  EXPECT_NEAR(FrameFor({500, 10}).y, 10 + finger, 1);
  EXPECT_NEAR(FrameFor({500, 10}).Right(), 480, 1);
  EXPECT_NEAR(FrameFor({30, 10}).x, 82, 1);
  // A given position is taken as it is: the centre is at 3, with no margin kept.
  EXPECT_NEAR(FrameFor({500, 400}, {.params = {}, .pos = Vec2{3, 4}}).Center().x, 3, 0.01);
}

struct ScaledScreen {
  const char* device;
  Size screen;
};

class ScaledTooltipTest : public OverlayTest, public testing::WithParamInterface<ScaledScreen> {
 protected:
  void SetUp() override {
    UseDevice(GetParam().device, GetParam().screen);
    StartFreePlay();
  }
};
INSTANTIATE_TEST_SUITE_P(Overlays, ScaledTooltipTest,
                         testing::Values(ScaledScreen{"android", {2340, 1080}}, ScaledScreen{"ios", {2048, 1536}}),
                         [](const testing::TestParamInfo<ScaledScreen>& info) {
                           // Makes test names such as "android2340" and "ios2048", using letters
                           // and digits only, as GoogleTest requires.
                           return Concat(info.param.device, info.param.screen.w);
                         });

// On a screen that draws the frame larger, the frame is placed by its drawn size: it leaves the pointer (and the
// finger's clearance) free above or below it, and stands inside the screen.
TEST_P(ScaledTooltipTest, StandsClearOfThePointerByTheSizeItIsDrawnAt) {
  // At a scale near 1 the drawn and the nominal size would agree and the test would prove nothing.
  ASSERT_GT(scale(), 1.2);
  Host("obj_floor", {}).SetInputRect({0, 0, screen().w, screen().h});
  const double finger = 50 * scale();  // on a phone, clear of the finger
  const Vec2 pointers[] = {{500, 400}, {5, 400}, {screen().w - 5, 400}, {500, 150}, {500, 10}, {30, 10}};
  for (const Vec2 pointer : pointers) {
    SCOPED_TRACE(testing::Message() << "at " << pointer.x << "," << pointer.y);
    player.TapAt(pointer);
    overlays().PopupShow("Brass lamp", {});
    player.Wait(0.25);
    const Rect frame = *Find("grd_int_popup").ScreenBounds();
    EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.Right() <= screen().w && frame.Bottom() <= screen().h)
        << "the frame from " << frame.x << "," << frame.y << " to " << frame.Right() << "," << frame.Bottom();
    // Wholly above or wholly below the pointer, with one unit of tolerance.
    EXPECT_TRUE(frame.Bottom() <= pointer.y - finger + 1 || frame.y >= pointer.y + finger - 1)
        << "the frame from " << frame.y << " to " << frame.Bottom();
  }
}

TEST_P(TooltipTest, ComesAndGoesWithThePointer) {
  const Object lamp = Host("obj_lamp", {400, 300}).SetInputRect({-20, -20, 40, 40});
  Service<Taps>().Wire(lamp, {.anim_type = TapAnimation::kPlain});
  Service<Taps>().SetTapTrigger(lamp, [] {});
  Service<Taps>().SetPopup(lamp, [this] { overlays().PopupShow("{0} drops of {1}", {{3, "oil"}, {}}); });
  const bool touch = screen().w > 1024;
  // A finger has no hover, so on a phone the tooltip comes while the press is held and goes at the
  // release. With a mouse it goes when the pointer moves elsewhere.
  touch ? player.Press("obj_lamp") : player.Hover("obj_lamp");
  player.Wait(0.8);
  EXPECT_TRUE(IsShown("txt_int_popup"));
  EXPECT_EQ(TextOf("txt_int_popup"), "3 drops of oil");
  touch ? player.Release() : player.TapAt({700, 20});
  player.Wait(0.3);
  EXPECT_FALSE(IsShown("txt_int_popup"));
}

TEST_P(TooltipTest, TheCatcherTakesOnePressUnlessTheTooltipHides) {
  int presses = 0;
  // A catcher serves one press: of the two taps only the first counts. Armed again, it is disarmed
  // by the hide, so the third tap leaves the count at 1.
  overlays().PopupTransparent([&] { ++presses; });
  player.TapAt({screen().w - 2, 400});
  player.TapAt({screen().w - 2, 400});
  overlays().PopupTransparent([&] { ++presses; });
  overlays().PopupHide();
  player.TapAt({screen().w - 2, 400});
  EXPECT_EQ(presses, 1);

  // A hide runs once a show: a second one leaves a catcher armed since for the next press.
  overlays().PopupTransparent([&] { ++presses; });
  // This hide has no new show before it and does nothing, so the next tap is still caught and
  // makes 2. The last tap finds no catcher.
  overlays().PopupHide();
  player.TapAt({screen().w - 2, 400});
  player.TapAt({screen().w - 2, 400});
  EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace curio::test
