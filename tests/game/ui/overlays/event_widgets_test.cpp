/*
 * Drives a countdown and a corner close button on a computer and on a phone, over bare scene
 * objects created under the names the widgets are given. The countdown asks a callback for its
 * time, so a test changes `left` and lets the clock run to the next tick. The button is prepared
 * from the window's show trigger, then followed through its slide in and back out.
 */
#include "game/ui/overlays/overlay_fixture.h"
#include "game/ui/widgets/corner_close_button.h"
#include "game/ui/widgets/event_countdown.h"
#include "game/ui/windows.h"

namespace curio::test {
namespace {

class EventCountdownTest : public OverlayOnDevice {
 protected:
  void SetUp() override {
    OverlayOnDevice::SetUp();
    Host("obj_lamp", {400, 300});
    const Object days = scene().Create(Kind::kPlain, "obj_lamp_days", "obj_lamp");
    scene().Create(Kind::kText, "txt_lamp_days_1", days);
    scene().Create(Kind::kText, "txt_lamp_days_2", days);
    scene().Create(Kind::kTimer, "tmr_lamp", "obj_lamp");
    countdown.emplace(context(), EventCountdownParts{.clock = "obj_lamp",
                                                     .days = "obj_lamp_days",
                                                     .days_lead = "txt_lamp_days_1",
                                                     .days_last = "txt_lamp_days_2",
                                                     .timer = "tmr_lamp",
                                                     .placement = {.scale = 0.8},
                                                     .last_second = 1});
  }

  std::optional<EventCountdown> countdown;
  Seconds left = 0;
  int ends = 0;

  // The callback reads the member at every call, so a test may change `left` afterwards and the
  // running countdown sees it without a restart.
  void Start(Seconds from) {
    left = from;
    countdown->Start([this] { return left; }, [this] { ++ends; });
  }
  // Joins both texts, so the checks do not depend on how the digits are shared between them.
  std::string Days() const { return TextOf("txt_lamp_days_1") + TextOf("txt_lamp_days_2"); }
  bool ShowsHours() const { return Find("obj_lamp_timer").Exists(); }
};
INSTANTIATE_TEST_SUITE_P(Overlays, EventCountdownTest, Devices());

TEST_P(EventCountdownTest, ShowsWholeDaysFromTwoDaysLeftAndTheClockBelow) {
  // The five seconds over 123 days are dropped, 7 is padded to "07", and exactly `kDaysFrom` still
  // counts as days.
  for (const auto& [seconds, days] :
       {std::pair{Seconds{123 * 86400 + 5}, "123"}, {7 * 86400.0, "07"}, {EventCountdown::kDaysFrom, "02"}}) {
    Start(seconds);
    EXPECT_EQ(Days(), days);
    EXPECT_TRUE(Find("obj_lamp_days").visible());
    EXPECT_FALSE(ShowsHours());
  }
  // One second below the limit. The wait is a little over a second, so that a tick reads the new
  // value and swaps the days for the clock.
  left = EventCountdown::kDaysFrom - 1;
  player.Wait(1.05);
  EXPECT_FALSE(Find("obj_lamp_days").visible());
  ASSERT_TRUE(ShowsHours());
  EXPECT_DOUBLE_EQ(Find("obj_lamp_timer").scale().x, 0.8);
}

TEST_P(EventCountdownTest, EndsOnceAtTheLastSecondAndStopsTicking) {
  Start(3);
  // Jumps from 3 straight to `last_second`, which is 1: the end comes at that reading, not at
  // zero.
  left = 1;
  player.Wait(1.05);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(ShowsHours());
  player.Wait(2);
  EXPECT_EQ(ends, 1);
}

class CornerCloseButtonTest : public OverlayOnDevice {
 protected:
  void SetUp() override {
    OverlayOnDevice::SetUp();
    scene().Create(Kind::kPlain, "wnd_lamp");
    scene().Create(Kind::kPlain, "obj_lamp_close", "wnd_lamp");
    button.emplace(context(), "obj_lamp_close", "wnd_lamp");
  }
  Windows& windows() const { return WindowsOf(context()); }
  // Where the holder stands on the screen once the window has come.
  Vec2 OnScreen() const { return Find("obj_lamp_close").ScreenPosition(); }

  std::optional<CornerCloseButton> button;
};
INSTANTIATE_TEST_SUITE_P(Overlays, CornerCloseButtonTest, Devices());

TEST_P(CornerCloseButtonTest, WaitsOutsideUntilTheWindowHasComeAndSlidesBackAtTheClose) {
  windows().WindowShow("wnd_lamp", {.trigger_show = [this] { button->Prepare(); }});
  EXPECT_FALSE(Find("obj_lamp_close").visible());
  player.Wait(Windows::kAnimationTime + 0.01);
  EXPECT_TRUE(Find("obj_lamp_close").visible());
  // Visible but deaf while it slides in: input comes only once the slide is over.
  EXPECT_FALSE(Find("obj_lamp_close").input());
  player.Wait(CornerCloseButton::kSlideTime + 0.01);
  EXPECT_TRUE(Find("obj_lamp_close").input());
  EXPECT_NEAR(OnScreen().x, screen().w, 0.01);
  EXPECT_NEAR(OnScreen().y, 0, 0.01);

  button->Retreat();
  EXPECT_FALSE(Find("obj_lamp_close").input());
  player.Wait(CornerCloseButton::kSlideTime + 0.01);
  // At rest the holder stands at the top right corner. Retreating takes it 100 units past the
  // right edge.
  EXPECT_NEAR(OnScreen().x, screen().w + 100, 0.01);
  EXPECT_FALSE(button->IsShown());
}

}  // namespace
}  // namespace curio::test
