/*
 * Moves two fake clocks by hand and checks how the stopwatch splits each lap into time played and
 * time away. One test takes a single lap per case from fresh clocks. The other feeds 600 laps to a
 * running game, then compares its play time, its clock and a pending cooldown with what they were
 * before.
 */
#include "run/stopwatch.h"

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/time_events.h"
#include "run/game.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr Seconds kFrame60 = 1.0 / 60;
constexpr Seconds kHour = 3600;
constexpr Seconds kWeek = 7 * 24 * kHour;

// The steady clock and the wall clock, moved by the test.
struct FakeClocks {
  void Pass(Seconds seconds) {
    steady += seconds;
    wall += seconds;
  }

  Seconds steady = 5000;
  Seconds wall = 1.8e9;
  // The lambdas read this object's own clocks, so it must stay where it was built; declared last,
  // the stopwatch finds both clocks set.
  Stopwatch stopwatch{[this] { return steady; }, [this] { return wall; }};
};

TEST(StopwatchTest, TheTimePlayedFollowsTheSteadyClockAndTheWallClockOnlyAddsWhatItRanAhead) {
  const struct {
    const char* what;
    Seconds steady;
    Seconds wall;
    Lap lap;
  } cases[] = {
      {"a frame", kFrame60, kFrame60, {kFrame60, 0}},
      {"a hitch, which the animation must not skip", 2, 2, {0.1, 0}},
      {"the game standing still", 30, 30, {30, 0}},
      {"the clock set a week on", kFrame60, kWeek + kFrame60, {kFrame60, kWeek}},
      {"the machine asleep for an hour", 0, kHour, {0, kHour}},
      {"the clock set an hour back", kFrame60, kFrame60 - kHour, {kFrame60, 0}},
  };
  for (const auto& test : cases) {
    FakeClocks clocks;
    clocks.steady += test.steady;
    clocks.wall += test.wall;
    const Lap lap = clocks.stopwatch.Take();
    // The tolerance leaves room for rounding: near 1.8e9 a double moves in steps of about 2.4e-7.
    EXPECT_NEAR(lap.played, test.lap.played, 1e-6) << test.what;
    EXPECT_NEAR(lap.away, test.lap.away, 1e-6) << test.what;
  }
}

using PlayTimeTest = GameTest;

// The play time is the watch that the play-time milestone reads.
TEST_F(PlayTimeTest, AWeekThatTheClockIsSetOnWhilePlayingRunsTheCooldownsOnButIsNoPlayTime) {
  StartFreePlay();
  TimeEvents& time = engine().time_events();
  const Seconds played = time.WatchTime("watch_all_game_time_token").value();
  const double time_of_day = engine().clock().PreciseNow();
  time.Schedule("a_days_cooldown", TimeBase::kGlobal, 24 * kHour, "");
  FakeClocks clocks;
  for (int frame = 0; frame < 600; ++frame) {
    clocks.Pass(kFrame60);
    // The jump comes before the lap is taken, so one lap holds both an ordinary frame and the
    // week.
    if (frame == 300) clocks.wall += kWeek;
    const Lap lap = clocks.stopwatch.Take();
    game().Tick(lap.played, lap.away);
  }
  // 600 frames of 1/60 s make 10 s.
  EXPECT_NEAR(time.WatchTime("watch_all_game_time_token").value() - played, 10, 1e-3);
  EXPECT_NEAR(engine().clock().PreciseNow() - time_of_day, kWeek + 10, 1e-3);
  EXPECT_FALSE(time.Exists("a_days_cooldown"));
}

}  // namespace
}  // namespace curio::test
