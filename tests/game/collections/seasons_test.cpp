/*
 * Sets the engine's clock to a chosen date, starts a game and reads back which records of
 * player/events are flagged active. Some tests quit and start the game again to see the season
 * chosen afresh, and the last one lets the date change under a running game. The clock, and a
 * season or device where a test picks one, must be set before the game starts.
 */
#include "engine/calendar.h"
#include "engine/documents/db_query.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

class SeasonsTest : public GameTest {
 protected:
  static constexpr char kClose[] = "btn_int_dialog_common_information_bot_close";
  static constexpr char kDailyGiftClose[] = "btn_int_dialog_daily_bonus_bot_close";

  void StartOn(int year, int month, int day) {
    setup.engine.start_time = ToTimestamp({.year = year, .month = month, .day = day, .hour = 12});
    StartFreePlay();
  }
  // Empty when none is.
  std::string ActiveEvent() const {
    // Active names are joined without a separator, so two events active at once would give a
    // string that matches no expected name.
    std::string active;
    const Value events = Query(DbQuery::FindAll("player/events"));
    for (const Value& event : events.Items()) {
      if (event["isActive"].Flag()) active += event["name"].Text();
    }
    return active;
  }
};

struct DatedSeason {
  int year;
  int month;
  int day;
  const char* event;
};

TEST_F(SeasonsTest, TheDateDecidesEveryYear) {
  // Several rows sit on the edges: halloween still holds on 9 November and is gone on the 10th,
  // birthday holds on 21 February and is gone on the 22nd, and christmas runs across the new year
  // up to 14 January.
  for (const DatedSeason& dated : {DatedSeason{2026, 10, 20, "halloween"},
                                   {2031, 11, 9, "halloween"},
                                   {2026, 11, 10, ""},
                                   {2026, 12, 31, "christmas"},
                                   {2029, 1, 14, "christmas"},
                                   {2026, 1, 15, ""},
                                   {2028, 3, 20, "spring"},
                                   {2026, 4, 29, "spring"},
                                   {2026, 6, 10, ""},
                                   {2027, 2, 1, "birthday"},
                                   {2026, 2, 21, "birthday"},
                                   {2026, 2, 22, ""}}) {
    StartOn(dated.year, dated.month, dated.day);
    EXPECT_EQ(ActiveEvent(), dated.event) << dated.year << "-" << dated.month << "-" << dated.day;
  }
}

TEST_F(SeasonsTest, ADeveloperChoiceHoldsWhateverTheDate) {
  UseSeason("spring");
  UseDevice("android");
  StartOn(2026, 10, 20);
  EXPECT_EQ(ActiveEvent(), "spring");
  Quit();
  UseSeason("none");
  StartGame();
  EXPECT_EQ(ActiveEvent(), "");
}

TEST_F(SeasonsTest, ASeasonBeginsAtTheNextStartOnceItsDayHasCome) {
  StartOn(2026, 10, 1);
  EXPECT_EQ(ActiveEvent(), "");
  // Twenty days after 1 October is 21 October, inside halloween; thirty more lead to 20 November,
  // past its end.
  Quit(/*away=*/20 * kSecondsPerDay);
  StartGame();
  EXPECT_EQ(ActiveEvent(), "halloween");
  Quit(/*away=*/30 * kSecondsPerDay);
  StartGame();
  EXPECT_EQ(ActiveEvent(), "");
}

// A season that begins or ends while the game runs is told at once, and the game starts again in the new one.
TEST_F(SeasonsTest, TheDayThatBeginsOrEndsASeasonRestartsTheRunningGameIntoIt) {
  setup.engine.start_time = ToTimestamp({.year = 2027, .month = 1, .day = 31, .hour = 23, .minute = 59});
  StartFreePlay();
  for (const char* after : {"birthday", ""}) {
    // From 23:59 on 31 January, 120 seconds reach 1 February, when birthday begins; 21 days more
    // reach 22 February, the first day without it. The string_view makes this a comparison of
    // text, not of pointers.
    SkipTime(after == std::string_view("") ? 21 * kSecondsPerDay : 120);
    // A new day's gift comes first; the word waits for it.
    ASSERT_TRUE(player.WaitUntil(
        [this] {
          if (player.CanTap(kDailyGiftClose)) player.Tap(kDailyGiftClose);
          return player.CanTap(kClose);
        },
        10))
        << after;
    ExpectNoRawTexts();
    player.Tap(kClose);
    PlayThroughLoading();
    EXPECT_EQ(ActiveEvent(), after);
  }
  // This day crosses no season's edge, so no further word may come.
  SkipTime(kSecondsPerDay);
  EXPECT_FALSE(player.WaitUntil([this] { return player.CanTap(kClose); }, 10)) << "told once";
}

}  // namespace
}  // namespace curio::test
