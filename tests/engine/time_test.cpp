/*
 * Tests of the calendar conversions, the clock and the timed events and watches. The fixture joins
 * a clock, a message bus and the events, and records each token delivered. Time moves only when a
 * test advances the clock, and events come due only in a Tick, so every result can be worked out
 * from the delays.
 */
#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/messages.h"
#include "engine/misses.h"
#include "engine/time_events.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

TEST(CalendarTest, ConvertsBothWays) {
  // A second before the epoch, the leap day of 2000, and the first of March in 2100, which has no
  // leap day.
  const std::pair<Timestamp, const char*> cases[] = {{0, "1970-01-01 00:00:00"},
                                                     {-1, "1969-12-31 23:59:59"},
                                                     {951'827'696, "2000-02-29 12:34:56"},
                                                     {4'107'542'400, "2100-03-01 00:00:00"}};
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(FormatDateTime(time), text);
    EXPECT_EQ(ParseDateTime(text), time);
  }
  // Refused in turn: nothing, a day that 2100 lacks, a thirteenth month, missing zeros, a missing
  // time, and seconds too large for an int.
  for (const char* text : {"", "2100-02-29 00:00:00", "2026-13-01 00:00:00", "2026-1-1 0:0:0", "2026-01-01",
                           "2026-01-01 00:00:99999999999"}) {
    EXPECT_EQ(ParseDateTime(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseDigitRuns("1970/1/2 0.0.5"), kSecondsPerDay + 5);
}

TEST(ClockTest, LocalTimeCanBeAnotherYear) {
  // Local time is an hour ahead, so it stands at 23:59:59 on the last day of a leap year, day 365
  // counted from zero.
  Clock clock(*ParseDateTime("2024-12-31 22:59:59"), kSecondsPerHour);
  EXPECT_EQ(clock.Local().day_of_year, 365);
  // Sixty fractions of a second must add up to a whole one, which brings local time to Wednesday,
  // 1 January 2025.
  for (int frame = 0; frame < 60; ++frame) clock.Advance(1.0 / 60);
  EXPECT_EQ(clock.Gmt().hour, 23);
  EXPECT_EQ(clock.Local().day_of_year, 0);
  EXPECT_EQ(clock.Local().day_of_week, 3);
}

class TimeEventsTest : public testing::Test {
 protected:
  TimeEventsTest() {
    messages.Subscribe("Event_Due", [this](const Value& token) {
      // An event is already gone when its handler runs, so the handler may schedule the same token
      // again.
      EXPECT_FALSE(events.Exists(token.Text()));
      delivered.push_back(token.Text());
    });
  }

  void Schedule(const char* token, double delay, TimeBase base = TimeBase::kSession) {
    events.Schedule(token, base, delay, "Event_Due", token);
  }
  void Pass(double seconds) {
    clock.Advance(seconds);
    events.Tick();
  }

  // Members are built in this order, and messages and events take those above them, so the order
  // must stay.
  Clock clock{1000};
  Misses misses;
  Messages messages{misses};
  TimeEvents events{clock, messages};
  std::vector<std::string> delivered;
};

TEST_F(TimeEventsTest, DeliversInOrderOfTimeWhileHandlersChangeTheRest) {
  Schedule("replaced", 1);
  Schedule("late", 4, TimeBase::kGlobal);
  Schedule("early", 3);
  Schedule("cancelled", 5);
  // Scheduling a token again replaces its event: due at 6 now, it stays silent when time passes 1.
  Schedule("replaced", 6);
  messages.Subscribe("Event_Due", [this](const Value& token) {
    if (token != "early") return;
    events.Cancel("cancelled");
    Schedule("replaced", 0);
  });
  Pass(2);
  EXPECT_EQ(events.Remaining("early"), 1);
  // Time is now 12. The handler of "early" cancels one event and makes "replaced" due at once, yet
  // that waits for the next Tick, while "late" still goes out in this one.
  Pass(10);
  EXPECT_THAT(delivered, ElementsAre("early", "late"));
  EXPECT_EQ(events.Remaining("early"), -1);
  Pass(0);
  EXPECT_THAT(delivered, ElementsAre("early", "late", "replaced"));
}

TEST_F(TimeEventsTest, PausesAreNotCounted) {
  Schedule("combo", 5);
  events.StartWatch("play", 10);
  // The second round pauses what is paused already, and its 2 seconds do not count: "combo" keeps
  // 3 left and the watch stands at 12.
  for (int twice = 0; twice < 2; ++twice) {
    Pass(2);
    events.Pause("combo");
    events.PauseWatch("play");
  }
  Pass(100);
  for (int twice = 0; twice < 2; ++twice) {
    events.Resume("combo");
    events.ResumeWatch("play");
    Pass(1);
  }
  EXPECT_EQ(events.Remaining("combo"), 1);
  EXPECT_EQ(events.WatchTime("play"), 14);
  EXPECT_EQ(events.WatchTime("other"), std::nullopt);
}

TEST_F(TimeEventsTest, AWatchSetToATimeRunsOnOrStaysPausedAsItWas) {
  events.StartWatch("running", 50);
  events.StartWatch("paused", 50);
  events.PauseWatch("paused");
  // Setting "other", which was never started, does not create it.
  for (const char* watch : {"running", "paused", "other"}) events.SetWatchTime(watch, 3);
  Pass(2);
  EXPECT_EQ(events.WatchTime("running"), 5);
  EXPECT_EQ(events.WatchTime("paused"), 3);
  EXPECT_EQ(events.WatchTime("other"), std::nullopt);
}

TEST_F(TimeEventsTest, OnlyGlobalEventsRunOnWhileTheGameIsClosed) {
  Schedule("reminder", 50);
  Schedule("short", 50, TimeBase::kGlobal);
  Schedule("long", 500, TimeBase::kGlobal);
  Schedule("paused", 50, TimeBase::kGlobal);
  events.Pause("paused");
  events.StartWatch("total", 7, TimeBase::kGlobal);

  const Clock later(1100);
  TimeEvents restored(later, messages);
  restored.Restore(events.Snapshot());
  // The fixture's handler looks in the old events, which still hold "short", so it is removed
  // there after the snapshot was taken.
  events.Cancel("short");
  restored.Tick();
  EXPECT_THAT(delivered, ElementsAre("short"));
  // The session event is dropped, not delivered late.
  EXPECT_FALSE(restored.Exists("reminder"));
  EXPECT_EQ(restored.Remaining("long"), 400);
  EXPECT_EQ(restored.Remaining("paused"), 50);
  // A global watch does not count the 100 seconds away, unlike "long", which went from 500 to 400.
  EXPECT_EQ(restored.WatchTime("total"), 7);
}

}  // namespace
}  // namespace curio::test
