/*
 * Checks when the daily gift is offered, when it is paid and how its track of five days looks. A
 * request for the window does not open it on the spot: it waits until the map room opens, which
 * the tests bring about by visiting the inventory and coming back. Payment goes with the request
 * and not with the window, so coins are compared apart from what is on top. ComeBack moves from
 * one day to another across a restart, while SkipTime turns the day in the middle of play.
 */
#include "core/economy/profile.h"
#include "core/economy/rewards.h"
#include "engine/documents/db_query.h"
#include "game/logic/rewards/reward_data.h"
#include "game/ports/shop.h"
#include "game/tutorials/chapter_fixture.h"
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
    // Gives the days in the order they were asked for since the game last started: after a return
    // on the second day the list is {2}, not {1, 2}.
    std::vector<int> days;
    for (const Value& command : Sent("Command_Logic_ShowDailyBonus")) days.push_back(command["day"].Int());
    return days;
  }

  // Without a part this is the day's own object, such as "obj_int_dialog_daily_bonus_mid_day3".
  // With one, the prefix moves to the front: Day(3, "txt_count") is
  // "txt_int_dialog_daily_bonus_mid_day3_count".
  Object Day(int day, std::string_view part = {}) const {
    return Find(part.empty() ? Concat("obj_int_dialog_daily_bonus_mid_day", day)
                             : Concat(part.substr(0, 3), "_int_dialog_daily_bonus_mid_day", day, part.substr(3)));
  }
  // Cuts after four characters, underscore included, so "txt_today" becomes
  // "txt_int_dialog_daily_bonus_mid_today".
  Object Track(std::string_view part) const {
    return Find(Concat(part.substr(0, 4), "int_dialog_daily_bonus_mid_", part.substr(4)));
  }

  // Into the inventory and back: the map room opens again.
  void VisitInventory() {
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_inventory"));
    player.Wait(1);
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_exit"));
    player.Wait(1);
  }
  void Close() {
    ASSERT_TRUE(player.Tap("btn_int_dialog_daily_bonus_bot_close"));
    player.Wait(0.5);
  }
};

TEST_F(DailyBonusTest, TheTrackMarksThePassedDaysAndTodayLaterDaysShowAsTheLast) {
  StartFreePlay();
  const Color white{1, 1, 1};
  const Color coming{210.0 / 255, 190.0 / 255, 175.0 / 255};
  struct Case {
    int asked;
    int shown;
  };
  // The last case asks for day 8 of a track that has five days and must look just like day 5.
  for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{8, 5}}) {
    SCOPED_TRACE(c.asked);
    Send("Command_Logic_ShowDailyBonus", Record{{"day", c.asked}});
    // The command only queues the window; opening the map room again is what shows it.
    VisitInventory();
    ASSERT_TRUE(WaitForWindow(kDialog));
    for (int day = 1; day <= 5; ++day) {
      EXPECT_EQ(IsShown(Day(day, "spr_taken").name()), day < c.shown) << day;
      // Today and the days behind it are opaque, and the days to come are half faded.
      EXPECT_EQ(Day(day).alpha(), day <= c.shown ? 1 : 0.5) << day;
      EXPECT_EQ(Day(day, "txt_label").style().color, day < c.shown ? white : coming) << day;
      if (day < 5) {
        // Four dividers stand between the five days, and those behind today are hidden: on day 3
        // the first two are gone while 3 and 4 remain.
        EXPECT_EQ(IsShown(Concat("spr_int_dialog_daily_bonus_mid_divider", day)), day >= c.shown) << day;
      }
    }
    // The days stand 130 apart from -260 on, so day 1 is at -260, day 3 at 0 and day 5 at 260.
    EXPECT_EQ(Track("txt_today").x(), -260 + 130 * (c.shown - 1));
    EXPECT_EQ(Track("spr_active_frame").x(), -260 + 130 * (c.shown - 1));
    // On the last day of the track there is no next place to mark, so the label is hidden.
    EXPECT_EQ(IsShown(Track("txt_tomorrow").name()), c.shown < 5);
    if (c.shown < 5) {
      EXPECT_EQ(Track("txt_tomorrow").x(), -260 + 130 * c.shown);
    }
    EXPECT_EQ(TextOf(Day(3, "txt_count").name()), "3");
    Close();
  }
}

// The day turns while a full screen stands: its gift is neither paid nor told there, but as the map opens again.
TEST_F(DailyBonusTest, PastMidnightTheGiftIsOfferedAsTheNextMapRoomOpensNotOverTheScreenThatStands) {
  StartFreePlay();
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_inventory"));
  player.Wait(1);
  // A level gained in the inventory shows when the room opens; the gift's window waits for the room after that.
  Core<core::Profile>().AddExperience(80);
  const int coins = CountOf("coin");
  SkipTime(kDay);
  // The only request so far is the one from the start of free play. The day has turned, but the
  // inventory must not set off another.
  EXPECT_EQ(DaysAsked(), std::vector<int>{1});
  EXPECT_EQ(CountOf("coin"), coins) << "nothing paid under the screen";

  ASSERT_TRUE(player.TapWhenReady("btn_int_button_exit"));
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  // The room's opening asks for day 2 and pays for it, even though the level window is what the
  // player sees.
  EXPECT_EQ(DaysAsked(), (std::vector<int>{1, 2}));
  EXPECT_EQ(CountOf("coin"), coins + 150) << "credited with the offer";
  player.Tap("btn_int_dialog_levelup_bot_close");
  player.Wait(2);
  // Closing the level window does not let the gift in. It takes another opening of the room.
  EXPECT_EQ(TopWindow(), "");
  VisitInventory();
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(TextOf("txt_int_dialog_daily_bonus_mid_day2_count"), "150");
}

TEST_F(DailyBonusTest, ARewardOnTheMapHoldsTheGiftBackUntilTheRoomAfterItsPickUp) {
  StartFreePlay();
  Send("Command_Logic_ShowDailyBonus", Record{{"day", 2}});
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_inventory"));
  player.Wait(1);
  // Puts a reward on the map that is still to be picked up; its id is needed below to find the
  // sprite.
  const std::optional<int> id = Core<core::Rewards>().Grant("coin", 40, "");
  ASSERT_TRUE(id);
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_exit"));
  player.Wait(2);
  EXPECT_EQ(TopWindow(), "") << "the dropped coins are picked up first";
  // Hovering over the sprite picks the coins up. Even then the gift stays away until the room
  // opens once more.
  player.Hover(RewardData{.id = id, .name = "coin"}.SpriteName());
  player.Wait(4);
  EXPECT_EQ(TopWindow(), "");

  VisitInventory();
  ASSERT_TRUE(WaitForWindow(kDialog));
}

TEST_F(DailyBonusTest, EachRequestWaitsOnItsOwnAndAHideBeforeTheShowChangesNothing) {
  StartFreePlay();
  Send("Command_Logic_ShowDailyBonus", Record{{"day", 2}});
  // The published show waits as the core's command does.
  Int<ShopOperations>().DialogDailyBonusShow(4);
  // No window is up yet, so this has nothing to hide, and it must not cancel either of the two
  // waiting requests.
  Int<ShopOperations>().DialogDailyBonusHide();
  VisitInventory();
  ASSERT_TRUE(WaitForWindow(kDialog));
  // -130 is the place of day 2, the request made first. The 130 further down is day 4.
  EXPECT_EQ(Track("txt_today").x(), -130);
  Close();
  EXPECT_EQ(TopWindow(), "") << "the second request waits for the next room";
  VisitInventory();
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(Track("txt_today").x(), 130);
  EXPECT_TRUE(Int<ShopOperations>().IsDialogDailyBonusShowed());
  Int<ShopOperations>().DialogDailyBonusHide();
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(Int<ShopOperations>().IsDialogDailyBonusShowed());
}

TEST_F(DailyBonusTest, ANewPlayerHasNoGiftWhileTheFirstChapterLasts) {
  StartGame();
  // One day turns during play and another between two starts, and neither may bring a gift this
  // early.
  SkipTime(kDay);
  Quit(kDay);
  StartGame();
  EXPECT_TRUE(Sent("Command_Logic_ShowDailyBonus").empty());
}

TEST_F(DailyBonusTest, PaysOnceADayAndStartsTheRunAgainAfterAMissedDay) {
  StartFreePlay();
  // Day 1 was already paid when free play started, so its coins are part of this number.
  const int coins = CountOf("coin");
  EXPECT_EQ(DaysAsked(), std::vector<int>{1});

  // Six hours later is still the same day: no request, no window and no coins.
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
  // The 150 came with the offer, so closing the window must not pay a second time.
  EXPECT_EQ(CountOf("coin"), coins + 150);

  // Two days away skips one, so the run falls back to day 1 and its 100 coins: 150 and 100 make
  // the 250 below.
  ComeBack(2 * kDay);
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(DaysAsked(), std::vector<int>{1});
  EXPECT_EQ(CountOf("coin"), coins + 250);
}

using DailyBonusAfterTheChapterTest = ChapterOn<GameTest>;

// The gifts begin with the quest of the chapter's end, but taking it on in the middle of play pays nothing that nothing
// would show: the first gift comes at the next start, which asks for its window.
TEST_F(DailyBonusAfterTheChapterTest, TheFirstGiftComesAtTheNextStartNotWithTheQuest) {
  PlayRoad(false, "the chapter's end");
  const int coins = CountOf("coin");
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  ASSERT_TRUE(player.Tap(kQuestButton));
  player.Wait(5);
  ASSERT_TRUE(IsCurrent(State("qst_guide_2")));
  EXPECT_EQ(CountOf("coin"), coins);
  EXPECT_TRUE(Sent("Command_Logic_ShowDailyBonus").empty());

  Restart();
  // An ASSERT, because the next line reads the first entry and there has to be one.
  ASSERT_EQ(Sent("Command_Logic_ShowDailyBonus").size(), 1U);
  EXPECT_EQ(Sent("Command_Logic_ShowDailyBonus")[0]["day"].Int(), 1);
  EXPECT_EQ(CountOf("coin"), coins + 100);
}

}  // namespace
}  // namespace curio::test
