/*
 * Checks the top panel against what feeds it: the player's stats, achievements, prices, the room's
 * nameplate and the essence counter. Changes to the stats are drawn as they arrive, while data
 * written straight to the documents, and the sale icon, are checked after the panel has been shown
 * anew with ShowAgain. Toasts and the nameplate run on timers, so the waits in their tests fall
 * just before or just after a limit.
 */
#include <gmock/gmock.h>

#include "core/economy/economy.h"
#include "core/progress.h"
#include "engine/device.h"
#include "engine/documents/db_query.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/shop.h"
#include "game/runtime/event_bus.h"
#include "game/ui/heads_up.h"

namespace curio::test {
namespace {

constexpr std::string_view kBadge = "obj_int_panel_top_lft_achievement";
constexpr std::string_view kSaleIcon = "spr_int_panel_top_rgt_bank_sale";

class TopPanelTest : public WithHud<GameTest> {
 protected:
  // The record may hold only some of the stats, such as the coins alone.
  void SendStats(const Value& stats) {
    Send("Event_Logic_PlayerStatsChanged", stats);
    player.Wait(kAfterSlide);
  }
  void ShowAgain() {
    hud().PanelTopShow();
    player.Wait(kAfterSlide);
  }
};

TEST_F(TopPanelTest, FollowsThePlayersStats) {
  StartFreePlay();
  EXPECT_EQ(TextOf("txt_int_panel_top_lft_level"), "1");
  GiveItem("coin", 1000000);
  GiveItem("diamond", 7);
  EXPECT_EQ(TextOf("txt_int_panel_top_rgt_gold"), "1,000,000");
  EXPECT_EQ(TextOf("txt_int_panel_top_rgt_diamonds"), "7");
  Core<core::Profile>().AddExperience(100);
  EXPECT_EQ(TextOf("txt_int_panel_top_lft_level"), "2");
  // Of the 100 points, 20 count towards the second level, so the first one took 80.
  EXPECT_EQ(TextOf("txt_int_panel_top_lft_experience"), "20 / 160");
}

TEST_F(TopPanelTest, BarShowsTheShareOfTheLevel) {
  StartFreePlay();
  const Object fill = Find("grd_int_panel_top_lft_experience_bar_fill");
  const struct {
    int exp;
    double crop;
    double x;
  } cases[] = {{100, 177, -305}, {150, 88.5, -216.5}, {200, 0, -128}, {50, 177, -393.5}};
  for (const auto& each : cases) {
    SendStats(Record{{"exp_min", 100}, {"exp", each.exp}, {"exp_max", 200}});
    EXPECT_DOUBLE_EQ(fill.crop()->x, each.crop) << each.exp;
    EXPECT_DOUBLE_EQ(fill.x(), each.x) << each.exp;
  }
  // The total is still 50, as in the last case, so the new bounds are not taken up. The text keeps
  // 50 - 100 = -50 and 200 - 100 = 100.
  SendStats(Record{{"exp_min", 0}, {"exp", 50}, {"exp_max", 80}});
  EXPECT_EQ(TextOf("txt_int_panel_top_lft_experience"), "-50 / 100") << "bounds count only with a new total";
}

TEST_F(TopPanelTest, CutsALongNameAtTheNextUpdate) {
  StartFreePlay();
  const std::string name = "Wilhelmina Bartholomew-Ashcombe";
  // Writing the document does not redraw the panel; the stats event after it does, even though it
  // carries only coins.
  Query(DbQuery::UpdateAll("player/info", Record{{"name", name}}));
  SendStats(Record{{"coins", 1}});
  // One text object keeps the full name, and only the other is cut.
  EXPECT_EQ(TextOf("tad_int_panel_top_lft_name"), name);
  EXPECT_THAT(TextOf("txt_int_panel_top_lft_name"), testing::EndsWith("..."));
}

TEST_F(TopPanelTest, AShowOvertakesAHide) {
  StartFreePlay();
  hud().PanelTopHide();
  // At 0.1 seconds the hide is still running, yet the button is already dead. The show has to turn
  // the slide round and revive it.
  player.Wait(0.1);
  EXPECT_FALSE(player.CanTap("btn_int_panel_top_rgt_bank"));
  ShowAgain();
  EXPECT_TRUE(player.CanTap("btn_int_panel_top_rgt_bank"));
}

TEST_F(TopPanelTest, QuitsOnlyWhenConfirmed) {
  StartFreePlay();
  player.Tap("btn_int_panel_top_rgt_exit");
  // The button with "exit" in its name only dismisses the question; the one with "close" confirms
  // the quit.
  TapAndWait("btn_int_dialog_common_confirmation_top_exit");
  EXPECT_FALSE(engine().device().quit_requested());
  TapAndWait("btn_int_panel_top_rgt_exit");
  player.TapWhenReady("btn_int_dialog_common_confirmation_bot_close");
  EXPECT_TRUE(engine().device().quit_requested());
}

TEST_F(TopPanelTest, AnAchievementRaisesTheToastAndTheBadgeUntilTheCardIsSeen) {
  StartFreePlay();
  Core<core::Progress>().Report({core::DeedKind::kCompleteZone, "zz_cromlech", 5});
  player.Wait(1);
  EXPECT_EQ(TextOf("txt_int_achievement_tape_name"), "Nothing Stays Shut");
  EXPECT_TRUE(IsShown(kBadge));
  EXPECT_TRUE(player.CanTap("btn_int_button_map")) << "the toast takes no press yet";

  player.Wait(2.1);
  EXPECT_TRUE(player.CanTap("btn_int_button_map")) << "nor does it take one later from what lies under it";
  // After 3.1 seconds in all, a press far from the toast, at the screen's edge, dismisses it.
  player.TapAt({5, 760});
  player.Wait(0.6);
  EXPECT_FALSE(IsShown("int_achievement"));

  player.Tap("btn_int_panel_top_lft_player");
  ASSERT_TRUE(WaitForRoom("int_player"));
  player.TapWhenReady("btn_int_button_exit");
  // The badge is checked only once the panel is back and takes taps, or it could be missing merely
  // because the panel is away.
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("btn_int_panel_top_lft_player"); }));
  EXPECT_FALSE(IsShown(kBadge));
}

TEST_F(TopPanelTest, TheBadgeIgnoresRewardedAndSwitchedOffAchievements) {
  for (const char* name : {"captain", "tournament_champion", "finder"}) {
    content.Add("achievements", List{Record{{"name", name}, {"stages", List{Record{{"value", 1}}}}}});
  }
  BeforeStart([this] { engine().packets().SetFeature("tournaments", false); });
  StartFreePlay();
  // The row goes straight into the documents, past the events, which is why the panel is shown
  // anew after each one.
  const auto set_progress = [this](const char* name, int value, int rewarded) {
    Query(
        DbQuery::Insert("player/achievements", Record{{"name", name}, {"value", value}, {"rewarded_stage", rewarded}}));
    ShowAgain();
  };
  set_progress("captain", 1, 0);
  set_progress("tournament_champion", 1, 0);
  // Its single stage is already rewarded, so a value of 9 against the 1 it needs earns nothing
  // more.
  set_progress("finder", 9, 1);
  set_progress("charmed", 24, 1);
  // The rows pile up, so this one check covers all four, and only the fifth can then raise the
  // badge.
  EXPECT_FALSE(IsShown(kBadge));
  set_progress("keen_eye", 50, 1);
  EXPECT_TRUE(IsShown(kBadge));
}

TEST_F(TopPanelTest, FrozenToastsShowAtTheReleaseAndKeepTheirAction) {
  StartFreePlay();
  int taps = 0;
  hud().AchievementFreeze(true);
  hud().AchievementShow("keen_eye");
  hud().AchievementShow("charmed", 1.0, [&] { ++taps; });
  player.Wait(1);
  EXPECT_FALSE(IsShown("int_achievement"));

  // The change of room ends the freeze by itself, without a call to AchievementFreeze(false).
  bus().CallEventHandler("cmn:switch_room");
  EXPECT_FALSE(hud().AchievementIsFreeze());
  player.Wait(3.1);
  player.TapAt({500, 300});
  player.Wait(0.6);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(IsShown("int_achievement"));
  EXPECT_EQ(TextOf("txt_int_achievement_tape_name"), "A Charmed Life");
}

TEST_F(TopPanelTest, NameplateHoldsFiveSecondsFromItsLatestShow) {
  StartFreePlay();
  const auto& hides = Watch("int_panel_top:mid_panel_hide");
  Service<HeadsUp>().NameplateRoomShow("rm_intersection");
  player.Wait(3);
  Service<HeadsUp>().NameplateRoomShow("rm_castlegate");
  // By now 8.2 seconds have passed since the first show but 5.2 since the second. A timer left
  // over from the first would have hidden the plate already.
  player.Wait(5.2);
  EXPECT_TRUE(IsShown("txt_int_panel_top_mid_header"));
  EXPECT_EQ(Find("txt_int_panel_top_mid_header").text(), "str_rm_castlegate");
  player.Wait(0.5);
  EXPECT_FALSE(IsShown("txt_int_panel_top_mid_header"));
  // Two shows end in one hide, so the first show's timer has not fired as well.
  EXPECT_EQ(hides.size(), 1u);
  Service<HeadsUp>().NameplateRoomHide();
  EXPECT_EQ(hides.size(), 2u) << "a hidden plate answers at once";
}

TEST_F(TopPanelTest, SaleIconFollowsTheLatestPricesAndOffersOnce) {
  StartFreePlay();
  int offers = 0;
  Int<ShopOperations>().DialogSalesShow = [&] { ++offers; };
  EXPECT_FALSE(IsShown(kSaleIcon));

  Send("Event_Purchase_PricesChanged", Record{{"sale", true}});
  ShowAgain();
  EXPECT_TRUE(IsShown(kSaleIcon));
  Send("Event_Purchase_PricesChanged", Record{{"sale", false}});
  ShowAgain();
  EXPECT_FALSE(IsShown(kSaleIcon));
  // Counted over both shows: the one without a sale adds no offer.
  EXPECT_EQ(offers, 1);

  // The last event said there is no sale, so the icon now depends on the lots alone. A new count
  // of 0 is no promotion, while 120 beats the plain 100. The answer serves one request, so it is
  // set again before each show.
  for (const int promoted : {0, 120}) {
    AnswerOnce("Request_Logic_GetBankLotsInfo",
               Record{{"lots", List{Record{{"currency_count", 100}, {"currency_count_new", promoted}}}}});
    ShowAgain();
    EXPECT_EQ(IsShown(kSaleIcon), promoted > 100);
  }
}

TEST_F(TopPanelTest, ASaleAnnouncedInTheMenuShowsInTheGame) {
  Launch();
  // Sent only once, before the game is loaded, so the news has to be kept until the panel can show
  // it.
  Send("Event_Purchase_PricesChanged", Record{{"sale", true}});
  PlayThroughLoading();
  ShowAgain();
  EXPECT_TRUE(IsShown(kSaleIcon));
}

TEST_F(TopPanelTest, EssenceCounterNeedsTheItemUnlocked) {
  constexpr std::string_view kCount = "txt_int_panel_top_rgt_panel_essence_count";
  StartFreePlay();
  GiveItem("essence", 1250);
  // The locked pass comes first, so that a counter left from the unlocked one cannot spoil it.
  for (const bool unlocked : {false, true}) {
    Core<core::Economy>().SetUnlocked("essence", unlocked);
    hud().PanelTop_PanelEssenceShow();
    player.Wait(0.5);
    EXPECT_EQ(IsShown(kCount), unlocked);
  }
  EXPECT_EQ(TextOf(kCount), "1,250");
  // The counter shows the number it is handed, not the 1,250 in stock.
  hud().PanelTop_PanelEssenceUpdateCount(3);
  EXPECT_EQ(TextOf(kCount), "3");
  hud().PanelTop_PanelEssenceHide();
  player.Wait(kAfterSlide);
  EXPECT_FALSE(IsShown(kCount));
}

}  // namespace
}  // namespace curio::test
