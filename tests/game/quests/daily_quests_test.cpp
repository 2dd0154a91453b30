#include "engine/calendar.h"
#include "engine/clock.h"
#include "game/ports/overlays.h"
#include "game/quests/daily_fixture.h"

namespace curio::test {
namespace {

constexpr const char* kRing = "obj_int_daily_quests";

using DailyRingTest = DailyTest;

TEST_F(DailyRingTest, BelowItsLevelTheRingIsLockedAndTellsTheLevelThenOpensAtTheLevelUp) {
  StartWithChain("dq_three", 3);
  EXPECT_TRUE(IsShown("obj_int_daily_quests_lock"));
  EXPECT_FALSE(Find("obj_int_daily_quests_timer").Exists());
  ASSERT_TRUE(player.CanTap(kRing));
  player.Tap(kRing);
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_mid_description"), "Daily quests begin at level 6.");
  CloseAllWindows();

  SetLevel(5);
  Send("Event_Logic_PlayerLevelUp", Record{{"level", 5}});
  CloseAllWindows();
  player.Wait(0.5);
  EXPECT_FALSE(IsShown("obj_int_daily_quests_lock"));
  EXPECT_TRUE(IsShown("obj_int_daily_quests_timer"));
  EXPECT_TRUE(IsShown("spr_int_daily_quests_quest_icon"));
}

TEST_F(DailyRingTest, SectorsLightAsQuestsAreDoneAndTheCaptionSaysSoOnce) {
  StartWithChain("dq_five");
  const Value letters = List{Record{{"name", "bring"}, {"count", 0}}};
  Query(DbQuery::Update("player/daily_quest", Record{{"quest", 3}, {"state", "DQS_Started"}, {"tasks", letters}}));
  Send("Event_Logic_DailyQuestAvailable");
  const auto lit = [this](int sector) { return Find(Concat("spr_int_daily_quests_sector_5_", sector)).alpha() == 1; };
  EXPECT_TRUE(lit(1) && lit(2) && lit(3));
  EXPECT_FALSE(lit(4));
  EXPECT_FALSE(Find("spr_int_daily_quests_label_5_1").Exists());
  EXPECT_TRUE(Find("spr_int_daily_quests_label_5_2").Exists());

  GiveItem("old_letter", 3);
  player.Wait(0.5);
  EXPECT_TRUE(lit(4));
  EXPECT_FALSE(lit(5));
  EXPECT_EQ(TextOf("txt_int_daily_quests_text_mark"), "Completed!");

  GiveItem("old_letter", 1);
  Send("Event_Logic_DailyQuestCompleted");
  EXPECT_EQ(TextOf("txt_int_daily_quests_text_mark"), "Progress!") << "the letters were spent";

  Query(DbQuery::Update("player/daily_quest", Record{{"chain", "dq_three"}, {"quest", 0}}));
  Send("Event_Logic_DailyQuestAvailable");
  EXPECT_FALSE(Find("obj_int_daily_quests_sector_5_hub").Exists());
  EXPECT_TRUE(Find("obj_int_daily_quests_sector_3_3").Exists());
  EXPECT_FALSE(Find("obj_int_daily_quests_sector_3_4").Exists());
}

TEST_F(DailyRingTest, TheCountdownRunsToTheChainsLastMidnightAcrossNewYearAndStopsAtZero) {
  StartWithChain("dq_five");  // of two days
  std::vector<Seconds> shown;
  Int<OverlayOperations>().TimerSet = [&shown](const std::string&, Seconds left, bool) { shown.push_back(left); };
  const Timestamp new_year = ToTimestamp({.year = 2027, .month = 1, .day = 1, .hour = 10});
  Query(DbQuery::Update("player/daily_quest", Record{{"yday", 364}, {"year", 2026}}));
  SkipTime(static_cast<Seconds>(new_year - engine().clock().Now()));
  player.Wait(1.1);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 14 * 3600);

  // Past the deadline, before the core has dealt anew.
  Query(DbQuery::Update("player/daily_quest", Record{{"yday", 0}, {"year", 2040}}));
  SkipTime(5 * kSecondsPerDay);
  player.Wait(1.1);
  EXPECT_EQ(shown.back(), 0);
}

}  // namespace
}  // namespace curio::test
