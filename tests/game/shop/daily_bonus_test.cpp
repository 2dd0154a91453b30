#include "engine/documents/db_query.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_daily_bonus";
constexpr Seconds kDay = 24 * 60 * 60;

class DailyBonusTest : public GameTest {
 protected:
  // The next start, `away` later, as the player sees it: nothing is closed for them.
  void ComeBack(Seconds away) {
    Quit(away);
    StartGame();
  }

  std::vector<int> DaysAsked() const {
    std::vector<int> days;
    for (const Value& command : Sent("Command_Logic_ShowDailyBonus")) days.push_back(command["day"].Int());
    return days;
  }

  Object Day(int day, std::string_view part = {}) const {
    return Find(part.empty() ? Concat("obj_int_dialog_daily_bonus_mid_day", day)
                             : Concat(part.substr(0, 3), "_int_dialog_daily_bonus_mid_day", day, part.substr(3)));
  }
};

TEST_F(DailyBonusTest, PaysOnceADayAndStartsTheRunAgainAfterAMissedDay) {
  StartFreePlay();
  const int coins = CountOf("coin");
  EXPECT_EQ(DaysAsked(), std::vector<int>{1});

  ComeBack(kDay / 4);
  EXPECT_TRUE(Sent("Command_Logic_ShowDailyBonus").empty());
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(CountOf("coin"), coins);

  ComeBack(kDay);
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(DaysAsked(), std::vector<int>{2});
  EXPECT_EQ(CountOf("coin"), coins + 150);
  EXPECT_EQ(TextOf("txt_int_dialog_daily_bonus_mid_description"), "Today's gift, already in your purse: 150");
  player.Tap("btn_int_dialog_daily_bonus_bot_close");
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(CountOf("coin"), coins + 150);

  ComeBack(2 * kDay);
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(DaysAsked(), std::vector<int>{1});
  EXPECT_EQ(CountOf("coin"), coins + 250);
}

}  // namespace
}  // namespace curio::test
