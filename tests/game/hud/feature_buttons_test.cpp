/*
 * Plays the game through a simulated player and checks the buttons for amulets, events, albums,
 * mail, offers and the like: when they show, glow, count down, refuse a tap or open something. The
 * level, season or features are fixed as a test starts; later state goes in through documents, bus
 * events and direct HUD calls. Results are read back as visible objects, texts, windows and
 * watched events. Where a tap would open a dialog through a port, the test puts a lambda in the
 * port's place and records the call there.
 */
#include <algorithm>

#include "engine/documents/db_query.h"
#include "engine/time_events.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/collections.h"
#include "game/ports/events.h"
#include "game/ports/qm.h"
#include "game/ports/shop.h"
#include "game/ports/social.h"
#include "game/runtime/event_bus.h"
#include "game/ui/controls.h"
#include "game/ui/heads_up.h"

namespace curio::test {
namespace {

constexpr const char* kInfoBox = "wnd_int_dialog_common_information";
constexpr const char* kInfoText = "txt_int_dialog_common_information_mid_description";

class FeatureButtonsTest : public WithHud<GameTest> {
 protected:
  // The event's record is handed to BeforeStart, ahead of StartFreePlay, so that play begins with
  // the season already active. The lambda copies the pointer and not the characters, so the name
  // has to outlive the start; the callers pass literals.
  void StartSeason(const char* event) {
    BeforeStart([this, event] { Store("player/events:name", event, Record{{"isActive", true}}); });
    StartFreePlay();
  }
  // The text of the box that a tap brings up.
  std::string Refusal(std::string_view button) {
    // The text is read before the windows are closed, and closing them leaves the HUD free for the
    // next tap. The check is an EXPECT because GoogleTest's fatal ASSERT can't be used in a
    // function that returns a value; after a failed check the text is still read and returned.
    TapAndWait(button);
    EXPECT_EQ(TopWindow(), kInfoBox) << button;
    const std::string text = TextOf(kInfoText);
    CloseAllWindows();
    return text;
  }
  // Compares whole values: a report counts when it equals a record that holds btn_name and nothing
  // else.
  int CountOfReports(const std::vector<Value>& reports, std::string_view button) const {
    return static_cast<int>(std::ranges::count(reports, Value(Record{{"btn_name", button}})));
  }
};

TEST_F(FeatureButtonsTest, ANewPlayerSeesLocksAndIsToldTheLevel) {
  StartAtLevel(0);
  OpenDrawer();
  // The first pair gives the list its type, which the braced pairs after it take on. Each button
  // must show its lock and also name its own level when tapped: 4 for the amulets, 5 for the other
  // two.
  for (const auto& [button, level] : {std::pair{"amulets", "4"}, {"minievent", "5"}, {"monthly_tasks", "5"}}) {
    EXPECT_TRUE(IsShown(Concat("spr_int_button_", button, "_lock"))) << button;
    EXPECT_TRUE(Contains(Refusal(Concat("btn_int_button_", button)), level)) << button;
  }
}

TEST_F(FeatureButtonsTest, ThePackShowsNoButtonThatLeadsNowhere) {
  BeforeStart([this] {
    // Both features are switched off before the start. Level 30 is well above the levels 4 and 5
    // of the test before, so a refusal here comes from the missing feature and not from the
    // player's level.
    for (const char* feature : {"minievent", "monthly_quest"}) engine().packets().SetFeature(feature, false);
  });
  StartAtLevel(30);
  OpenDrawer();
  for (const char* button : {"mail", "notification", "album", "invite_friend_facebook"}) {
    EXPECT_FALSE(player.CanTap(Concat("btn_int_button_", button))) << button;
  }
  const std::string coming_soon = Refusal("btn_int_button_minievent");
  // The two refusals are compared with each other, so the wording may change as long as both
  // buttons share it. Note that the monthly_tasks button hangs on the feature named monthly_quest.
  EXPECT_EQ(Refusal("btn_int_button_monthly_tasks"), coming_soon);
}

TEST_F(FeatureButtonsTest, AMiniEventIsAnnouncedUntilThePanelOpens) {
  StartAtLevel(20, {"minievent"});
  std::vector<bool> opened;
  Int<EventOperations>().DialogMiniEventShow = [&](bool old) { opened.push_back(old); };
  // Watch gives a live list that grows as events arrive. It has to be held by reference: a copy
  // would stay as it is now, and the later counts would miss every new report.
  const auto& reports = Watch("interface:btn_notify_show");
  Query(DbQuery::Insert("player/minievent", Record{{"state", "MES_Run"}, {"stage", 1}}));
  Send("Event_MiniEvent_StateChanged");
  EXPECT_GT(CountOfReports(reports, "minievent"), 0);

  OpenDrawer();
  // The count so far is the baseline. With the drawer open a further event must add no report and
  // light the mark on the button itself instead.
  const int announcements = CountOfReports(reports, "minievent");
  Send("Event_MiniEvent_StageComplete");
  EXPECT_EQ(CountOfReports(reports, "minievent"), announcements);
  EXPECT_TRUE(IsShown("pfx_int_button_minievent_mark"));
  player.Tap("btn_int_button_minievent");

  // The same event is sent again with the stage at 4, and now the mark must stay dark.
  Query(DbQuery::UpdateAll("player/minievent", Record{{"stage", 4}}));
  Send("Event_MiniEvent_StageComplete");
  EXPECT_FALSE(IsShown("pfx_int_button_minievent_mark"));

  // With the running event gone the tap is refused and the port isn't called. A row in
  // local/old_minievent makes the button open again, this time passing true, which is why the list
  // ends as false, true.
  Query(DbQuery::DeleteAll("player/minievent"));
  EXPECT_TRUE(Contains(Refusal("btn_int_button_minievent"), "No event"));
  Query(DbQuery::Insert("local/old_minievent", Record{{"id", 7}}));
  Send("Event_MiniEvent_StateChanged");
  player.TapWhenReady("btn_int_button_minievent");
  EXPECT_EQ(opened, (std::vector{false, true}));
}

TEST_F(FeatureButtonsTest, ASingleActiveAmuletCountsDownThroughItsLastSecond) {
  StartAtLevel(20, {"amulets"});
  const QmModifier& modifiers = context().qm().Get<QmModifier>();
  modifiers.Start("MET_HoCooldown");
  OpenDrawer();
  EXPECT_EQ(Find("spr_int_button_amulets_icon").resource(), "assets/content/items/amulet_ho_cooldown_dec");

  // 3665 seconds are 1 hour, 1 minute and 5 seconds. 0.7 is cut down to zero whole seconds, yet
  // the timer still shows; the 1.1 seconds waited after the loop outlast it, and then the timer is
  // gone.
  for (const auto& [left, text] : {std::pair{3665.0, "01:01:05"}, {0.7, "00:00:00"}}) {
    engine().time_events().SetRemaining("modifier_MET_HoCooldown", left);
    bus().CallInstantEventHandler("interface:active_amulet_show");
    EXPECT_EQ(TextOf("txt_int_button_amulets_timer"), text);
  }
  player.Wait(1.1);
  EXPECT_FALSE(IsShown("txt_int_button_amulets_timer"));

  // With two modifiers running there is no single one to stand for, so the button takes the empty
  // icon.
  modifiers.Start("MET_HoCooldown");
  modifiers.Start("MET_HoCooldownPrice");
  bus().CallInstantEventHandler("interface:active_amulet_show");
  EXPECT_EQ(Find("spr_int_button_amulets_icon").resource(), "assets/content/items_amulets/amulet_empty");
}

TEST_F(FeatureButtonsTest, WhenOneOfTwoAmuletsRunsOutTheButtonCountsDownTheOther) {
  StartAtLevel(20, {"amulets"});
  const QmModifier& modifiers = context().qm().Get<QmModifier>();
  modifiers.Start("MET_HoCooldown");
  modifiers.Start("MET_HoCooldownPrice");
  // The wait of 2 seconds below outlasts the 1.5 given here but not the 100. What is left is 100 -
  // 2 = 98 seconds, shown as 00:01:38, and one second later 00:01:37.
  engine().time_events().SetRemaining("modifier_MET_HoCooldownPrice", 1.5);
  engine().time_events().SetRemaining("modifier_MET_HoCooldown", 100);
  OpenDrawer();
  EXPECT_EQ(Find("spr_int_button_amulets_icon").resource(), "assets/content/items_amulets/amulet_empty");
  EXPECT_FALSE(IsShown("txt_int_button_amulets_timer"));

  player.Wait(2);
  EXPECT_EQ(Find("spr_int_button_amulets_icon").resource(), "assets/content/items/amulet_ho_cooldown_dec");
  ASSERT_TRUE(IsShown("txt_int_button_amulets_timer"));
  EXPECT_EQ(TextOf("txt_int_button_amulets_timer"), "00:01:38");
  player.Wait(1);
  EXPECT_EQ(TextOf("txt_int_button_amulets_timer"), "00:01:37");
}

TEST_F(FeatureButtonsTest, TheAmuletsStateFollowsThePanelUnlessFrozen) {
  StartAtLevel(20, {"amulets"});
  int opened = 0;
  Int<CollectionOperations>().DialogAmuletsShow = [&] { ++opened; };
  OpenDrawer();
  player.Tap("btn_int_button_amulets");
  EXPECT_EQ(opened, 1);
  TapAndWait("btn_int_panel_buttons");
  EXPECT_EQ(hud().IsShowButtonAmulets(), ButtonState::kHide);

  // Hiding with true freezes the button: opening the drawer, which would otherwise bring it back,
  // leaves the state at kFreeze until ButtonAmuletsShow is called.
  hud().ButtonAmuletsHide(true);
  OpenDrawer();
  EXPECT_EQ(hud().IsShowButtonAmulets(), ButtonState::kFreeze);
  hud().ButtonAmuletsShow(false);
  EXPECT_EQ(hud().IsShowButtonAmulets(), ButtonState::kShow);
}

TEST_F(FeatureButtonsTest, TheAlbumGlowsFromACatchUntilItIsOpened) {
  StartSeason("spring");
  int opened = 0;
  Int<CollectionOperations>().DialogAlbumEggsShow = [&] { ++opened; };
  const auto& reports = Watch("interface:btn_notify_show");
  // Neither of these may be reported in spring: the first has an empty group, and the second is
  // filled in but is a GhostCatched event.
  Send("SpringEggCatched", Record{{"group", ""}, {"name", "blue"}});
  Send("GhostCatched", Record{{"group", "a"}, {"name", "blue"}});
  EXPECT_EQ(CountOfReports(reports, "album"), 0);
  // The same egg is sent twice and must give one report, not two.
  for (int i = 0; i < 2; ++i) Send("SpringEggCatched", Record{{"group", "a"}, {"name", "blue"}});
  EXPECT_EQ(CountOfReports(reports, "album"), 1);

  OpenDrawer();
  EXPECT_TRUE(IsShown("pfx_int_button_album_mark"));
  player.Tap("btn_int_button_album");
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(IsShown("pfx_int_button_album_mark"));
}

TEST_F(FeatureButtonsTest, TheSpareButtonsWorkOnceAdded) {
  StartSeason("christmas");
  for (const char* spare : {"int_button_albumballs", "int_button_albumghosts", "int_button_player"})
    Service<Controls>().ControlAdd(spare, 20);
  const auto& opened = Watch("albumballs:open");
  // All three are asked to show, but at Christmas the albumghosts button must stay hidden while
  // albumballs appears.
  hud().ButtonAlbumghostsShow();
  hud().ButtonAlbumballsShow();
  hud().ButtonPlayerShow();
  TapAndWait("btn_int_button_albumballs");
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(WaitForWindow("int_dialog_albumballs"));
  CloseAllWindows();
  EXPECT_FALSE(IsShown("btn_int_button_albumghosts"));
  player.TapWhenReady("btn_int_button_player");
  EXPECT_TRUE(WaitForRoom("int_player"));
}

TEST_F(FeatureButtonsTest, MonthlyTasksGlowOnceADay) {
  StartAtLevel(20, {"monthly_quest"});
  int opened = 0;
  Int<EventOperations>().DialogMonthlyTasksShow = [&] { ++opened; };
  // Leaves exactly one row, in the given state, and has the HUD work out the button again before
  // the mark is read.
  const auto glows_in = [&](const char* state) {
    Query(DbQuery::DeleteAll("player/monthly_quest"));
    Query(DbQuery::Insert("player/monthly_quest", Record{{"state", state}}));
    hud().ButtonMonthlyTasksShow();
    return IsShown("pfx_int_button_monthly_tasks_mark");
  };
  Query(DbQuery::DeleteAll("player/monthly_quest"));
  OpenDrawer();
  // This tap finds no tasks, yet it still uses up the day: the next check expects no glow until
  // SkipTime has moved the clock on by a day.
  EXPECT_TRUE(Contains(Refusal("btn_int_button_monthly_tasks"), "no tasks"));
  EXPECT_FALSE(glows_in("MQS_Started")) << "tapped today";
  SkipTime(kSecondsPerDay);
  CloseAllWindows();
  EXPECT_FALSE(glows_in("MQS_TaskComplete"));
  EXPECT_TRUE(glows_in("MQS_StartedProgress"));
  player.TapWhenReady("btn_int_button_monthly_tasks");
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(IsShown("pfx_int_button_monthly_tasks_mark"));
}

TEST_F(FeatureButtonsTest, MailComesAndGoesWithItsCountButOnlyOnTheMap) {
  StartFreePlay();
  int opened = 0;
  Int<SocialOperations>().DialogmailShow = [&] { ++opened; };
  // The button slides in and out, so its visibility is read after the slide has had time to end.
  const auto shows_with = [&](int count) {
    Send("Event_Zevrin_Messages_HaveUnread", Record{{"count", count}});
    player.Wait(kAfterSlide);
    return IsShown("btn_int_button_mail");
  };
  EXPECT_TRUE(shows_with(3));
  player.Tap("btn_int_button_mail");
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(shows_with(0));
  TapAndWait("btn_int_button_inventory");
  ASSERT_TRUE(WaitForRoom("int_inventory"));
  EXPECT_FALSE(shows_with(2));
}

TEST_F(FeatureButtonsTest, ATappedNotificationButtonWaitsForTheNextCount) {
  StartFreePlay();
  const auto& requests = Watch("notificationgame:request_open_message");
  const auto announce = [&](int count) {
    bus().CallInstantEventHandler("notificationgame:change_count_messages", Record{{"messages_count", count}});
    player.Wait(kAfterSlide);
  };
  announce(2);
  EXPECT_EQ(TextOf("txt_int_button_notification_count_mail"), "2");
  // A tap sends one request and takes the button out of use. Any new count above zero brings it
  // back, even a lower one such as 1 after 2; zero hides it.
  player.Tap("btn_int_button_notification");
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_FALSE(player.CanTap("btn_int_button_notification"));
  announce(1);
  EXPECT_TRUE(player.CanTap("btn_int_button_notification"));
  announce(0);
  EXPECT_FALSE(IsShown("btn_int_button_notification"));
}

TEST_F(FeatureButtonsTest, TheBundleButtonFollowsTheOffersWhileTheDisplayIsUp) {
  StartFreePlay();
  int opened = 0;
  Int<ShopOperations>().DialogBundleSalesShow = [&] { ++opened; };
  const auto offer = [&](const Value& bundles) { Send("Event_BundleSales_Updated", Record{{"bundles", bundles}}); };
  const Value one = List{Record{{"id", 1}, {"name", "starter"}}};
  offer(one);
  player.TapWhenReady("btn_int_button_bundle_sales");
  EXPECT_EQ(opened, 1);
  offer(List{});
  EXPECT_FALSE(IsShown("btn_int_button_bundle_sales"));

  // The offer comes while the buttons are hidden and must not bring its button out. It isn't sent
  // again after ButtonsShow, so the HUD has to remember it.
  Service<HeadsUp>().ButtonsHide();
  offer(one);
  player.Wait(kAfterSlide);
  EXPECT_FALSE(IsShown("btn_int_button_bundle_sales"));
  Service<HeadsUp>().ButtonsShow();
  player.Wait(kAfterSlide);
  EXPECT_TRUE(player.CanTap("btn_int_button_bundle_sales"));
}

}  // namespace

}  // namespace curio::test
