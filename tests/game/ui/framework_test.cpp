/*
 * Exercises the shell around the rooms: the stacking of controls, the display at the screen's
 * edge, flights, screens, the nameplate and the back key. The FrameworkTest cases run on probe
 * modules, and replace single operations with functions that write to `log`, so that the order of
 * calls can be compared. Events are gathered by Watch into lists held by reference, which go on
 * filling while the player waits. Many effects come late, so a check before a Wait and one after
 * it often expect different results. The GameTest cases at the end play the real game instead.
 */
#include "game/ui/screens.h"

#include <set>

#include "game/ports/hud.h"
#include "game/runtime/cmn.h"
#include "game/ui/dialogs.h"
#include "game/ui/framework.h"
#include "game/ui/heads_up.h"
#include "game/ui/ui_fixture.h"
#include "support/probe_module.h"

namespace curio::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records the last room it was told to show; an empty nameplate means hidden.
class TopPanel : public Module, public TopPanelPort {
 public:
  using Module::Module;

  void ShowCurrentRoom(const std::string& room) override { nameplate = room; }
  void HideCurrentRoom() override { nameplate.clear(); }
  void AchievementShow() override {}
  void AchievementHide(int /*waiting*/) override {}

  std::string nameplate;
};

class FrameworkTest : public UiTest {
 protected:
  void SetUp() override {
    // The catalog is filled before Launch. No module named int_absent is added, and the first test
    // relies on that.
    for (const char* name : {"int_a", "int_b", "int_dialog_video"}) setup.catalog.AddInterface<ProbeModule>(name);
    Launch();
    EnterRoom("rm_x");
  }

  Screens& screens() { return ScreensOf(context()); }
};

TEST_F(FrameworkTest, ControlsStackInTheOrderOfAddingAndAbsentOnesDoNotCount) {
  Controls& controls = ControlsOf(context());
  controls.ControlAdd("int_absent");
  // An explicit layer is taken as it is, here 60. int_a gives none and gets 3, and after its
  // deletion int_b gets the same 3, so a deleted control leaves no gap in the stack.
  controls.ControlAdd("int_dialog_video", 60);
  Find("int_dialog_video").SetVisible(true);
  controls.ControlAdd("int_a");
  EXPECT_FALSE(Find("hub_int_absent").Exists());
  EXPECT_EQ(Find("hub_int_dialog_video").z(), 60);
  EXPECT_EQ(Find("int_a").Parent().z(), 3);

  // Hides the stacked int_a but leaves the video, which was given its own layer, on the screen.
  FrameworkOf(context()).InterfaceSetVisible(false);
  EXPECT_FALSE(Find("int_a").IsOnScreen());
  EXPECT_TRUE(Find("int_dialog_video").IsOnScreen());

  controls.ControlDelete("int_a");
  EXPECT_FALSE(context().modules().IsLoaded("int_a"));
  controls.ControlAdd("int_b");
  EXPECT_EQ(Find("hub_int_b").z(), 3);

  DialogsOf(context()).DialogAdd("video");
  // One init came from ControlAdd and the second from DialogAdd, on the same module: a freshly
  // loaded one would have counted from the start again.
  EXPECT_EQ(context().modules().Find<ProbeModule>("int_dialog_video")->inits, 2);
}

TEST_F(FrameworkTest, TheDisplayIsAnnouncedOnceAfterTheLastShow) {
  Int<HudOperations>().PanelTopShow = Note("top");
  Int<HudOperations>().ButtonMapShow = Note("map");
  const auto& showed = Watch("interface:button_showed");
  const auto& hided = Watch("interface:button_hided");
  HeadsUp& heads_up = HeadsUpOf(context());
  heads_up.ButtonsShow();
  player.Wait(0.2);
  // The second show comes 0.2 s after the first, before anything was announced, and in this mode
  // it asks for the top panel but not for the map button. The two shows end in a single
  // button_showed, and the hide that follows does not cancel it.
  heads_up.ButtonsShow(HeadsUpMode::kTourney);
  heads_up.ButtonsHide();
  player.Wait(0.2);
  EXPECT_THAT(log, ElementsAre("top", "map", "top"));
  EXPECT_THAT(showed, IsEmpty());
  EXPECT_EQ(hided.size(), 1);
  player.Wait(1);
  EXPECT_EQ(showed.size(), 1);
}

TEST_F(FrameworkTest, AFlightEndsAtItsTarget) {
  const Object coin = scene().Create(Kind::kPlain, "obj_coin", "rm_x");
  // The purse hangs on the interface layer and the coin in the room, so their own coordinates do
  // not compare; the check below uses screen positions.
  const Object purse = scene().Create(Kind::kPlain, "obj_purse", scene().interface_layer()).SetPosition(800, 40);
  FrameworkOf(context()).StdFlyAnimation(coin, purse, Note("arrived"));
  player.Wait(3);
  EXPECT_THAT(log, ElementsAre("arrived"));
  EXPECT_LT(Distance(coin.ScreenPosition(), purse.ScreenPosition()), 1);
}

TEST_F(FrameworkTest, AnAbsentScreenChangesNothing) {
  // The catalog is changed first and the game launched again, so that the player's screen and the
  // map are absent from the start.
  setup.catalog.Remove("int_player");
  setup.catalog.Remove("int_map");
  Launch();
  EnterRoom("rm_x");
  Int<HudOperations>().PanelTopHide = Note("top hidden");
  const auto& loaded = Watch("interface:screen_loaded");
  const auto& hided = Watch("interface:button_hided");
  for (const char* name : {"int_nothing", "int_window", "../int_social", ""}) {
    EXPECT_FALSE(screens().ScreenOpen(name)) << name;
  }
  EXPECT_FALSE(screens().PlayerOpen());
  EXPECT_FALSE(screens().MapOpen());
  EXPECT_FALSE(screens().MinigameOpen("mg_nothing"));
  // Gives a late event, a change of room or a frozen queue the time to appear before the checks
  // that nothing happened.
  player.Wait(kSettle);
  EXPECT_EQ(CurrentRoom(), "rm_x");
  EXPECT_FALSE(queue().IsWindowQueueFreezed());
  EXPECT_FALSE(screens().IsMapOpenend());
  // One sum covers three lists: it is 0 only if no operation was logged and neither event was
  // sent.
  EXPECT_EQ(log.size() + loaded.size() + hided.size(), 0);
}

TEST_F(FrameworkTest, AScreenLoadsOnceAndOnlyItsCloserBringsTheDisplayBack) {
  Int<HudOperations>().ButtonExitShow = [this](const std::string& room) { log.push_back("exit of " + room); };
  Int<HudOperations>().PanelTopShow = Note("display");
  const auto& loaded = Watch("interface:screen_loaded");
  const auto& opened = Watch("interface:opn_int_map");
  screens().MapOpen();
  // The window queue stands still from the call until the screen has settled.
  EXPECT_TRUE(queue().IsWindowQueueFreezed());
  player.Wait(kSettle);
  EXPECT_FALSE(queue().IsWindowQueueFreezed());
  // Leaves the map without its closer, so no "display" is logged for this departure.
  EnterRoom("rm_x");

  screens().MapOpen();
  player.Wait(kSettle);
  // With `stay` the map counts as closed and the display returns, while the current room remains
  // int_map.
  screens().MapClose(/*stay=*/true);
  player.Wait(kSettle);
  EXPECT_EQ(CurrentRoom(), "int_map");
  EXPECT_FALSE(screens().IsMapOpenend());
  EnterRoom("rm_x");
  // Two openings log two exits but only one screen_loaded, because the module stays loaded. The
  // single "display" belongs to MapClose.
  EXPECT_THAT(log, ElementsAre("exit of int_map", "exit of int_map", "display"));
  EXPECT_THAT(loaded, ElementsAre("int_map"));
  EXPECT_EQ(opened.size(), 2);
}

TEST_F(FrameworkTest, TheNameplateIsNotShownOnTheWayBackFromAScene) {
  setup.catalog.AddInterface<TopPanel>("int_panel_top");
  Launch();
  context().modules().Load("assets/content/interface/mod_int_panel_top", "int_panel_top");
  // Coming back from rm_y shows the name, from ho_y it does not. One panel serves both pairs, so
  // the second passes only if the name left by the first has been cleared on the way.
  for (const auto& [from, nameplate] : {std::pair{"rm_y", "rm_x"}, {"ho_y", ""}}) {
    EnterRoom("rm_x");
    EnterRoom(from);
    Service<Cmn>().rooms().GotoRoom("rm_x");
    HeadsUpOf(context()).NameplateRoomShow("rm_x");
    EXPECT_EQ(context().modules().Find<TopPanel>("int_panel_top")->nameplate, nameplate);
  }
}

TEST_F(GameTest, TheBackKeyLeadsFromEveryScreenToTheMap) {
  UseDevice("android");
  StartFreePlay();
  Screens& screens = ScreensOf(context());
  // Pointers to members let one loop walk through the screens; each opener must return true.
  for (const auto open : {&Screens::PlayerOpen, &Screens::InventoryOpen, &Screens::MapOpen, &Screens::LaboratoryOpen,
                          &Screens::SocialOpen, &Screens::EventOpen, &Screens::TourneyOpen, &Screens::TourneyTopOpen,
                          &Screens::PlayerRoomOpen, &Screens::MonthlyTasksOpen, &Screens::PuzzleCollectionOpen}) {
    ASSERT_TRUE((screens.*open)());
    player.Wait(1);
    const std::string screen = CurrentRoom();
    EXPECT_TRUE(IsShown(screen)) << screen;
    // Each of these five questions must be true on its own screen and false on the others, so a
    // screen such as int_social expects false from all five.
    EXPECT_EQ(screens.IsInventoryOpened(), screen == "int_inventory");
    EXPECT_EQ(screens.IsPlayerOpened(), screen == "int_player");
    EXPECT_EQ(screens.IsPlayerRoomOpened(), screen == "int_player_room");
    EXPECT_EQ(screens.IsMapOpenend(), screen == "int_map");
    EXPECT_EQ(screens.MonthlyTasksIsOpened(), screen == "int_monthly_tasks");
    player.PressBack();
    player.Wait(1);
    // Fatal, because the next screen has to be opened from this room.
    ASSERT_EQ(CurrentRoom(), "rm_intersection") << screen;
  }
}

TEST_F(GameTest, AHiddenAnimationDrawsARemarkEveryOtherTime) {
  StartFreePlay();
  std::vector<std::string> banners;
  Int<HudOperations>().ShowBBT = [&](const std::string& text) { banners.push_back(text); };
  // Both rooms are asked 100 times, but only the lake has remarks to draw, so about 50 banners are
  // due in all.
  for (int i = 0; i < 100; ++i) {
    FrameworkOf(context()).HiddenAnimsShowBBt("rm_mirrorlake");
    FrameworkOf(context()).HiddenAnimsShowBBt("rm_intersection");
  }
  // The banners come between 0.9 s and 1.1 s after the calls, never at once.
  player.Wait(0.9);
  EXPECT_THAT(banners, IsEmpty());
  player.Wait(0.2);
  // From 30 to 70 passes. For independent even draws the standard deviation is 5, so chance alone
  // will hardly ever fail this.
  EXPECT_NEAR(banners.size(), 50, 20);
  // The set sorts and drops duplicates, so both remarks must have been drawn at least once and no
  // other text at all.
  EXPECT_THAT(std::set(banners.begin(), banners.end()),
              ElementsAre("str_rm_mirrorlake1_bbt", "str_rm_mirrorlake2_bbt"));
}

}  // namespace
}  // namespace curio::test
