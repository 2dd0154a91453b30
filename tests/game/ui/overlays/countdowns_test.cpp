/*
 * Follows the countdown that hangs on an object: what its digits show, how they roll, how it
 * narrows when the hours go, and its button for a speed-up. Each digit is a column of text that
 * slides behind a slit, so the tests read positions as well as texts. The suite runs once for each
 * device.
 */
#include <cmath>

#include "game/ui/overlays/overlay_fixture.h"

namespace curio::test {
namespace {

using Side = TimerPlacement::Align;

class CountdownTest : public OverlayOnDevice {
 protected:
  void SetUp() override {
    OverlayOnDevice::SetUp();
    Host("obj_lamp", {400, 300});
  }

  // The glyphs that stand in the slits.
  std::string Digits() const {
    std::string digits;
    for (const char* digit : {"h1", "h2", "m1", "m2", "s1", "s2"}) {
      const Object column = Find(Concat("txt_lamp_timer_", digit));
      const double line = 1 - column.Parent().y() / column.style().size;
      if (column.visible()) digits += line == std::floor(line) ? Split(column.text(), '\n').at(std::lround(line)) : "?";
    }
    return digits;
  }
};
INSTANTIATE_TEST_SUITE_P(Overlays, CountdownTest, Devices());

TEST_P(CountdownTest, ShowsTheTimeRoundedAndCapped) {
  overlays().TimerShow("obj_lamp");
  // 45296 is 12 * 3600 + 34 * 60 + 56. 100 hours do not fit and stop at 995959. Once 3600 has
  // brought up the hours, 3599.4 rounds to 3599 and keeps them as 00.
  for (const auto& [seconds, digits] :
       {std::pair{59.0, "0059"}, {3600, "010000"}, {3599.4, "005959"}, {45296, "123456"}, {360000, "995959"}}) {
    overlays().TimerSet("obj_lamp", seconds, true);
    EXPECT_EQ(Digits(), digits);
  }
}

TEST_P(CountdownTest, RollsOnWhenDigitsWrapAndJumpsOnARise) {
  overlays().TimerShow("obj_lamp", {}, 36000);
  overlays().TimerSet("obj_lamp", 35999);
  player.Wait(0.25);
  // Halfway from 10:00:00 to 09:59:59, the minutes' 0 wraps to 5 and moves on one way, while the
  // hours' 1 falls to 0 the other way.
  EXPECT_GT(Find("obj_lamp_timer_m1").y(), 0);
  EXPECT_LT(Find("obj_lamp_timer_h1").y(), 0);
  player.Wait(0.3);
  EXPECT_EQ(Digits(), "095959");

  // A rise of one second is ignored; a rise of three is taken, without a roll, and stands after
  // 0.1 s.
  overlays().TimerSet("obj_lamp", 36000);
  EXPECT_EQ(Digits(), "095959");
  overlays().TimerSet("obj_lamp", 36002);
  player.Wait(0.1);
  EXPECT_EQ(Digits(), "100002");
}

TEST_P(CountdownTest, FoldsTheHoursAwayAndShiftsByItsAlign) {
  // Folding takes 152 - 108 = 44 off the width, 22 at scale 0.5. From x 10 the left side moves by
  // all of it to -12, the right to 32, and the centre by half to -1.
  for (const auto& [side, x] : {std::pair{Side::kCenter, -1}, {Side::kLeft, -12}, {Side::kRight, 32}}) {
    overlays().TimerShow("obj_lamp", {.x = 10, .scale = 0.5, .align = side}, 3600);
    // A timer that is already shown ignores a second show: neither its place nor its hours change.
    overlays().TimerShow("obj_lamp", {.x = 99}, 5);
    EXPECT_EQ(Find("obj_lamp_timer").x(), 10);
    EXPECT_EQ(Find("grd_lamp_timer").DrawnWidth(), 152);
    overlays().TimerSet("obj_lamp", 3599);
    player.Wait(0.6);
    EXPECT_EQ(Digits(), "5959");
    EXPECT_EQ(Find("obj_lamp_timer").x(), x);
    EXPECT_EQ(Find("grd_lamp_timer").DrawnWidth(), 108);
    overlays().TimerHide("obj_lamp");
  }
}

TEST_P(CountdownTest, SellsASpeedUpAndFadesAway) {
  int bought = 0;
  overlays().TimerWithBustShow("obj_lamp", {}, 90, 0, "diamond", [&] { ++bought; });
  EXPECT_EQ(TextOf("txt_lamp_timer_price_count"), "0");
  const double width = Find("grd_lamp_timer_price_bg").DrawnWidth();
  overlays().TimerWithBustSet("obj_lamp", 89, false, 120);
  EXPECT_GT(Find("grd_lamp_timer_price_bg").DrawnWidth(), width);
  player.Tap("btn_lamp_timer_bust");
  EXPECT_EQ(bought, 1);

  overlays().TimerHide("obj_lamp", true);
  // Shown again during the fade, the timer still goes. The set and the hide after it find none and
  // must do nothing.
  overlays().TimerShow("obj_lamp", {}, 5);
  player.Wait(0.35);
  overlays().TimerSet("obj_lamp", 4);
  overlays().TimerHide("obj_lamp", true);
  EXPECT_TRUE(Find("obj_lamp").Children().empty());
}

}  // namespace
}  // namespace curio::test
