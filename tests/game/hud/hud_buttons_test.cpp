/*
 * Checks where the HUD's buttons stand on the screen, when they take taps and which screens they
 * lead to. The layout tests run once per device and measure bounds on the screen; the others
 * follow a button through slides, rooms, quests and sets. The later tests center on the set
 * button, which changes as a set is begun, filled and used, and whose set can also be used from
 * its place in a room. Because buttons slide, most checks of a shown or hidden button come after a
 * wait.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "core/collections/sets.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/scenes.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/controls.h"
#include "game/ui/heads_up.h"

namespace curio::test {
namespace {

using HudButtonsTest = WithHud<GameTest>;

// GetParam is the device's name; each TEST_P passes it to UseDevice before the game starts.
class HudLayoutTest : public HudButtonsTest, public testing::WithParamInterface<std::string> {};

TEST_P(HudLayoutTest, EveryButtonIsWhollyOnScreenUncoveredAndLeavesAgain) {
  UseDevice(GetParam(), Size{2436, 1125});
  StartAtLevel(20, {"puzzle", "tournaments"});
  // The set button appears only while a set is under way, so one is begun here; with the drawer
  // open as well, all thirteen buttons of the list are out together.
  Core<core::Sets>().Begin("mtg_compass");
  OpenDrawer();
  const Size screen = Service<Cmn>().GetScreenSize();
  const std::vector<std::string> buttons = {
      "btn_int_panel_top_lft_player", "btn_int_panel_top_rgt_bank", "btn_int_panel_top_rgt_settings",
      "btn_int_panel_top_rgt_exit",   "btn_int_button_map",         "btn_int_button_laboratory",
      "btn_int_button_inventory",     "btn_int_button_mtg",         "btn_int_panel_buttons",
      "btn_int_button_social",        "btn_int_button_tourney",     "btn_int_button_playerroom",
      "btn_int_button_puzzle"};
  for (const std::string& button : buttons) {
    const Rect box = Find(button).ScreenBounds().value();
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.Right() <= screen.w && box.Bottom() <= screen.h) << button;
    EXPECT_TRUE(player.CanTap(button)) << button;
    // Every button is compared with every other, so an overlap is reported from both sides.
    for (const std::string& other : buttons) {
      EXPECT_TRUE(other == button || !Find(button).Intersects(other)) << button << " meets " << other;
    }
  }

  // The list mixes buttons of the top panel with the rest, and each group has its own call to hide
  // it; both are needed to clear the screen.
  Service<HeadsUp>().ButtonsHide();
  hud().PanelTopHide();
  player.Wait(kAfterSlide);
  for (const std::string& button : buttons) EXPECT_FALSE(Find(button).IsOnScreen()) << button;
}

// The TEST_P cases further down run on both devices too: GoogleTest joins tests and parameters
// when the run starts, whatever their order in the file.
INSTANTIATE_TEST_SUITE_P(Devices, HudLayoutTest, testing::Values("pc", "iphonex"));

// An iPhone enlarges the bank and the gear: the bank still keeps to the corner, clear of the diamonds, and the gear
// stands beside the exit as on a computer.
TEST_P(HudLayoutTest, TheTopRightButtonsKeepTheirPlacesWhereAnIphoneEnlargesThem) {
  UseDevice(GetParam(), Size{2436, 1125});
  StartAtLevel(20);
  const Size screen = Service<Cmn>().GetScreenSize();
  // Turns interface units into screen units: the gap allowed between gear and exit below is 6
  // units at this scale.
  const double s = Service<Cmn>().GetInterfaceScale();
  const Rect bank = Find("btn_int_panel_top_rgt_bank").Children().front().ScreenBounds().value();
  EXPECT_GE(bank.y, 0);
  EXPECT_LE(bank.Right(), screen.w);
  // The bank is round and the counters' plates have round ends: measured as such, the two do not meet.
  for (const char* counter : {"obj_int_panel_top_rgt_diamonds", "obj_int_panel_top_rgt_gold"}) {
    const Rect plate = Find(counter).Children().front().ScreenBounds().value();
    const double end = plate.h / 2;
    const Vec2 centre = bank.Center();
    // The point of the plate's middle line closest to the bank, between the centres of its two
    // round ends. For a plate from x 100 to 300 and 40 high the line runs from 120 to 280. A bank
    // 60 wide centred at 330 on the same height is 50 away, and 30 + 20 = 50, so the two just
    // touch. std::clamp needs the plate to be at least as wide as it is high.
    const Vec2 nearest{std::clamp(centre.x, plate.x + end, plate.Right() - end), plate.Center().y};
    EXPECT_GE(std::hypot(centre.x - nearest.x, centre.y - nearest.y), bank.w / 2 + end) << counter;
  }
  const Rect gear = Find("spr_int_panel_top_rgt_settings_bg").ScreenBounds().value();
  const Rect exit = Find("spr_int_panel_top_rgt_exit_bg").ScreenBounds().value();
  EXPECT_NEAR(gear.Center().y, exit.Center().y, 0.01);
  EXPECT_GE(exit.x - gear.Right(), 0);
  EXPECT_LE(exit.x - gear.Right(), 6 * s);
}

// Beside a notch the closed drawer stands in from the edge; what lies between its handle and the edge is the room's.
TEST_P(HudLayoutTest, TheClosedDrawerIsOnlyItsHandle) {
  UseDevice(GetParam(), Size{2436, 1125});
  StartAtLevel(20, {"puzzle", "tournaments"});
  OpenDrawer();
  TapAndWait("btn_int_panel_buttons");
  ASSERT_FALSE(hud().IsPanelButtonsOpened());
  const Size screen = Service<Cmn>().GetScreenSize();
  const Rect handle = Find("btn_int_panel_buttons").ScreenBounds().value();
  // Starts just past the handle and probes every 8 pixels up to the edge. The hit object may be a
  // small part deep inside the drawer, so the inner loop climbs through its parents until none
  // exists and fails if the drawer is among them.
  for (double x = handle.Right() + 1; x < screen.w; x += 8) {
    for (Object hit = engine().scene().input().HitTest({x, handle.Center().y}); hit.Exists(); hit = hit.Parent()) {
      EXPECT_NE(hit.name(), "int_panel_buttons") << "at x " << x;
    }
  }
  // Opened again, the drawer must take taps, so a drawer that had simply stopped taking input
  // would not pass.
  OpenDrawer();
  EXPECT_TRUE(player.CanTap("btn_int_button_social"));
}

// The close button of a full screen and its bracket meet the screen's edge and keep inside it.
TEST_P(HudLayoutTest, TheExitButtonsBracketEndsAtTheScreensEdge) {
  UseDevice(GetParam(), Size{2436, 1125});
  StartAtLevel(20);
  TapAndWait("btn_int_button_inventory");
  player.Wait(1);
  const double edge = Service<Cmn>().GetScreenSize().w;
  for (const char* part :
       {"spr_int_button_exit_bg", "spr_int_button_exit_decor_accession", "spr_int_button_exit_decor_edge"}) {
    EXPECT_LE(Find(part).ScreenBounds().value().Right(), edge + 0.01) << part;
  }
  // The loop would also accept a bracket that stops short of the edge; this check demands that it
  // reaches it.
  EXPECT_NEAR(Find("spr_int_button_exit_decor_accession").ScreenBounds().value().Right(), edge, 0.01);
}

TEST_F(HudButtonsTest, EachButtonOpensItsScreenAndTheExitButtonLeadsBack) {
  StartAtLevel(20, {"puzzle", "tournaments"});
  // The flag in_drawer marks the buttons that can be reached only once the drawer is open.
  const struct {
    std::string button;
    std::string screen;
    bool in_drawer;
  } cases[] = {{"map", "int_map", false},
               {"laboratory", "int_laboratory", false},
               {"inventory", "int_inventory", false},
               {"social", "int_social", true},
               {"tourney", "int_tourney_top", true},
               {"playerroom", "int_player_room", true},
               {"puzzle", "int_puzzle_collection", true}};
  for (const auto& each : cases) {
    // The drawer is closed by going to a screen, as checked below, so it has to be opened anew for
    // each of its buttons.
    if (each.in_drawer) OpenDrawer();
    player.TapWhenReady("btn_int_button_" + each.button);
    ASSERT_TRUE(WaitForRoom(each.screen)) << each.button;
    EXPECT_FALSE(hud().IsPanelButtonsOpened());
    player.TapWhenReady("btn_int_button_exit");
    // Each case starts from this room. A failed return would spoil all cases after it, so the test
    // stops here.
    ASSERT_TRUE(WaitForRoom("rm_intersection")) << each.button;
  }
}

// A full screen's title stands between the top panel's two halves and their Christmas trim, on a screen of four by
// three as on a wide phone.
TEST_P(HudLayoutTest, EachScreensTitleStandsClearOfTheTopPanel) {
  UseDevice(GetParam(), Size{2436, 1125});
  UseSeason("christmas");
  StartAtLevel(20, {"puzzle", "tournaments"});
  const struct {
    std::string button;
    std::string screen;
    bool in_drawer;
    std::string title;
  } cases[] = {{"map", "int_map", false, "spr_int_map_top_plaque"},
               {"laboratory", "int_laboratory", false, "spr_int_laboratory_top_plaque"},
               {"inventory", "int_inventory", false, "spr_int_inventory_top_plaque"},
               {"social", "int_social", true, "spr_int_social_page_top_header_plaque"},
               {"tourney", "int_tourney_top", true, "spr_int_tourney_top_title_plaque"},
               {"puzzle", "int_puzzle_collection", true, "spr_int_puzzle_collection_title_plaque"}};
  for (const auto& each : cases) {
    if (each.in_drawer) OpenDrawer();
    player.TapWhenReady("btn_int_button_" + each.button);
    ASSERT_TRUE(WaitForRoom(each.screen)) << each.button;
    player.Wait(1);
    const Object title = Find(each.title);
    // Makes sure the Christmas trim is really out, so that the comparisons below are made with it
    // in place.
    ASSERT_TRUE(IsShown("anm_int_panel_top_lft_decor_events"));
    for (const Object& panel :
         {Find("obj_int_panel_top_lft").Children().front(), Find("grd_int_panel_top_rgt_back"),
          Find("btn_int_panel_top_rgt_settings"), Find("btn_int_panel_top_rgt_exit"),
          Find("anm_int_panel_top_lft_decor_events"), Find("anm_int_panel_top_rgt_decor_events")}) {
      EXPECT_FALSE(title.Intersects(panel)) << each.title << " meets " << panel.name();
    }
    player.TapWhenReady("btn_int_button_exit");
    ASSERT_TRUE(WaitForRoom("rm_intersection")) << each.button;
  }
}

// On a computer the pointer that rests on a button shows its name beside it, and the press that follows is the
// button's, wherever on the button the pointer rests.
TEST_F(HudButtonsTest, AButtonsNameShownOnHoverLeavesThePressToTheButton) {
  StartAtLevel(20, {"puzzle", "tournaments"});
  OpenDrawer();
  Input& input = engine().scene().input();
  for (const char* button : {"btn_int_button_tourney", "btn_int_button_puzzle", "btn_int_button_social",
                             "btn_int_button_map", "btn_int_button_inventory"}) {
    SCOPED_TRACE(button);
    const Rect box = Find(button).ScreenBounds().value();
    int places = 0;
    for (int i = 0; i < 25; ++i) {
      // The centres of a grid of five by five cells over the button: i % 5 is the column and i / 5
      // the row. For i = 7 that is column 2 and row 1, a point at 0.5 of the width and 0.3 of the
      // height.
      const Vec2 place{box.x + box.w * (i % 5 + 0.5) / 5, box.y + box.h * (i / 5 + 0.5) / 5};
      // The pointer first leaves for the corner and waits there, so that the name shown for the
      // last place is gone before the next one is probed.
      input.PointerMove({0, 0});
      player.Wait(0.3);
      const Object before = input.HitTest(place);
      // The box is a rectangle and the button may not fill it. Places that miss the button even
      // with no name shown are left out.
      if (before != Find(button) && !before.IsInside(Find(button))) continue;
      ++places;
      input.PointerMove(place);
      player.Wait(0.3);
      ASSERT_TRUE(IsShown("txt_int_popup"));
      const Object hit = input.HitTest(place);
      EXPECT_TRUE(hit == Find(button) || hit.IsInside(Find(button)))
          << "at " << place.x << ", " << place.y << " " << hit.name() << " takes the press";
    }
    // Guards against a run in which every place was left out and nothing was tested.
    EXPECT_GT(places, 0);
  }
}

TEST_F(HudButtonsTest, StateAndInputComeOnlyAtTheEndOfTheSlide) {
  StartFreePlay();
  hud().ButtonInventoryHide();
  EXPECT_EQ(hud().GetButtonInventoryState(), ButtonState::kHide);
  // The show comes 0.1 seconds into the hiding. At 0.25 seconds after it the state is still kHide,
  // at 0.35 it is kShow, so the slide must end between the two. The position checked last shows
  // that the interrupted hiding leaves no offset behind.
  player.Wait(0.1);
  hud().ButtonInventoryShow();
  player.Wait(0.25);
  EXPECT_EQ(hud().GetButtonInventoryState(), ButtonState::kHide);
  EXPECT_FALSE(player.CanTap("btn_int_button_inventory"));
  player.Wait(0.1);
  EXPECT_EQ(hud().GetButtonInventoryState(), ButtonState::kShow);
  EXPECT_TRUE(player.CanTap("btn_int_button_inventory"));
  EXPECT_EQ(Find("int_button_inventory").position(), (Vec2{844, 768}));
}

TEST_F(HudButtonsTest, LaboratoryNeedsItsLevelAndItsQuest) {
  LeaveUnfinished("tap_btn_laboratory");
  StartAtLevel(5);
  // The first pass runs at level 5 with the lock on, the second after the rise to level 6 with the
  // lock gone, and both taps are refused. What still holds the button back in the second pass is
  // the unfinished quest; once it is completed below, the tap goes through.
  for (const bool locked : {true, false}) {
    EXPECT_EQ(IsShown("spr_int_button_laboratory_lock"), locked);
    TapAndWait("btn_int_button_laboratory");
    EXPECT_THAT(TextOf("txt_int_dialog_common_information_mid_description"), testing::HasSubstr("7"));
    EXPECT_NE(TopWindow(), "");
    Send("Event_Logic_PlayerLevelUp", Record{{"level", 6}});
    CloseAllWindows();
  }
  Send("Command_Logic_TryCompleteQuest", Record{{"name", "tap_btn_laboratory"}});
  player.TapWhenReady("btn_int_button_laboratory");
  EXPECT_TRUE(WaitForRoom("int_laboratory"));
}

TEST_F(HudButtonsTest, BackButtonTakesTheRoomsWayOut) {
  StartFreePlay("rm_castlegate");
  const auto& clicks = Watch("interface:button_back_click");
  // Without an argument the call leaves the button out of reach of a tap; with true it can be
  // tapped.
  hud().ButtonBackActive();
  EXPECT_FALSE(player.CanTap("btn_int_button_back"));
  hud().ButtonBackActive(true);
  player.TapWhenReady("btn_int_button_back");
  ASSERT_TRUE(WaitForRoom("rm_intersection"));
  player.Wait(kAfterSlide);
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_FALSE(Find("int_button_back").visible());
}

TEST_F(HudButtonsTest, BackButtonKeepsClearOfTheNotch) {
  UseDevice("iphonex", Size{2436, 1125});
  StartFreePlay();
  EXPECT_EQ(Find("int_button_back").x(), 1152);
  // Turning the phone moves the button 1284 - 1152 = 132 units to the right, and the new place is
  // read with no wait.
  bus().CallInstantEventHandler("interface:orientation", Record{{"orientation", "LandscapeRight"}});
  EXPECT_EQ(Find("int_button_back").x(), 1284);
}

TEST_F(HudButtonsTest, ExitButtonStandsAmongTheWindowsOnlyForADialog) {
  StartFreePlay();
  hud().ButtonExitShow("int_dialog_absent");
  hud().ButtonExitShow("int_map");
  TapAndWait("btn_int_button_exit");
  // After both shows and the tap the button is found among the windows; hiding it puts it back
  // under its hub at once.
  EXPECT_EQ(Find("int_button_exit").Parent().name(), "int_window");
  hud().ButtonExitHide();
  EXPECT_EQ(Find("int_button_exit").Parent().name(), "hub_int_button_exit");
}

TEST_F(HudButtonsTest, SpareButtonsCanBeAdded) {
  StartFreePlay();
  for (const char* name : {"int_button_home", "int_button_diary", "int_button_settings"}) {
    Service<Controls>().ControlAdd(name, 20);
  }
  hud().ButtonHomeShow();
  hud().ButtonSettingsShow();
  TapAndWait("btn_int_button_home");
  EXPECT_EQ(Find("int_button_home").x(), 48);
  EXPECT_EQ(Find("int_button_settings").position(), (Vec2{935, 25}));
  // The diary button is added like the other two but never shown, so it keeps a scale of zero.
  EXPECT_EQ(Find("int_button_diary").scale(), (Vec2{0, 0}));
}

TEST_F(HudButtonsTest, SetButtonFollowsTheSetFromItsStartToItsUse) {
  StartFreePlay();
  std::vector<std::string> opened;
  Int<SceneOperations>().DialogMTGShow = [&](const std::string& set) { opened.push_back(set); };
  EXPECT_FALSE(Find("int_button_mtg").visible());

  Core<core::Sets>().Begin("mtg_compass");
  // The set is begun and one of its parts is in hand, which lights the task glow; opening the set
  // puts it out.
  GiveItem("compass_arrow", 1);
  EXPECT_TRUE(Find("pfx_int_button_mtg_task").visible());
  TapAndWait("btn_int_button_mtg");
  EXPECT_THAT(opened, testing::ElementsAre("mtg_compass"));
  EXPECT_FALSE(Find("pfx_int_button_mtg_task").visible());

  ASSERT_TRUE(Core<core::Sets>().PlacePart("mtg_compass", "compass_arrow"));
  EXPECT_EQ(Find("spr_int_button_mtg_icon").clip(), "icon_fill");
  EXPECT_TRUE(IsShown("pfx_int_button_mtg_completed"));
  EXPECT_FALSE(Find("pfx_int_button_mtg_task").visible()) << "losing a part lights nothing";

  std::string used_in;
  // Subscribed before the tap so that the event can't be missed. The room is noted at the moment
  // of use, because the tap is made elsewhere and has to lead the player to the set's place first.
  bus().AddSubscriber("mtg_used:mtg_compass", [&] { used_in = CurrentRoom(); });
  player.TapWhenReady("btn_int_button_mtg");
  ASSERT_TRUE(player.WaitUntil([&] { return !used_in.empty(); }));
  EXPECT_EQ(used_in, "rm_castlesquare");
  player.Wait(kAfterSlide);
  EXPECT_FALSE(Find("int_button_mtg").visible());
  EXPECT_TRUE(player.WaitUntil([&] { return CountOf("keyring") == 1; }, 30, 0.1));
}

// The place that waits for a whole set takes it as the button does: by a tap on the place, or by the button dropped on
// it.
class WholeSetTest : public HudButtonsTest {
 protected:
  static constexpr char kPlace[] = "obj_castlesquare_mtg_compass_gate";

  // The part is given before the set is begun, the other way round from the test above, and the
  // set still becomes whole. A failed ASSERT in here leaves only this helper, and the calling test
  // goes on.
  void StartWithAWholeCompass() {
    StartFreePlay("rm_castlesquare");
    GiveItem("compass_arrow", 1);
    Core<core::Sets>().Begin("mtg_compass");
    ASSERT_TRUE(Core<core::Sets>().PlacePart("mtg_compass", "compass_arrow"));
    bus().AddSubscriber("mtg_used:mtg_compass", [this] { ++uses_; });
    player.Wait(kAfterSlide);
  }

  // The uses are counted after the keyring has arrived, so a second use that came in the meantime
  // would be noticed.
  void ExpectUsedOnce() {
    EXPECT_TRUE(player.WaitUntil([&] { return CountOf("keyring") == 1; }, 30, 0.1));
    EXPECT_EQ(uses_, 1);
    player.Wait(kAfterSlide);
    EXPECT_FALSE(Find("int_button_mtg").visible());
  }

  // Raised by the subscriber that StartWithAWholeCompass adds. GoogleTest builds a new fixture for
  // each test, so it starts from zero every time.
  int uses_ = 0;
};

TEST_F(WholeSetTest, ATapOnItsPlaceUsesIt) {
  StartWithAWholeCompass();
  player.TapWhenReady(kPlace);
  ExpectUsedOnce();
}

// A finger's tap wanders a few pixels on a phone's screen, and is still a tap on the button of a set that can be
// dragged.
TEST_F(WholeSetTest, AFingersTapOnItsButtonUsesItOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  StartWithAWholeCompass();
  const Vec2 at = *player.PointOn("btn_int_button_mtg");
  // The finger moves about 7.8 pixels, the root of 6 * 6 + 5 * 5 = 61, and must still count as a
  // tap.
  player.DragAlong(at, at + Vec2{6, 5});
  ExpectUsedOnce();
}

TEST_F(WholeSetTest, ItsButtonDroppedOnItsPlaceUsesIt) {
  StartWithAWholeCompass();
  // The button's resting place, read after the slide in has ended; a drop on nothing must bring
  // the button back exactly here.
  const Vec2 home = Find("btn_int_button_mtg").position();
  player.DragBy("btn_int_button_mtg", {-150, -250});
  player.Wait(1);
  EXPECT_EQ(uses_, 0) << "dropped on nothing, the set is kept";
  EXPECT_EQ(Find("btn_int_button_mtg").position(), home);
  EXPECT_EQ(CurrentRoom(), "rm_castlesquare");

  player.Drag("btn_int_button_mtg", kPlace);
  ExpectUsedOnce();
}

TEST_F(WholeSetTest, APlaceTappedBeforeTheSetIsWholeOpensTheSet) {
  // The helper for a whole compass isn't used, since the arrow has to be missing: the place then
  // opens the set's dialog instead of using the set.
  StartFreePlay("rm_castlesquare");
  std::vector<std::string> opened;
  Int<SceneOperations>().DialogMTGShow = [&](const std::string& set) { opened.push_back(set); };
  Core<core::Sets>().Begin("mtg_compass");
  player.Wait(kAfterSlide);
  player.TapWhenReady(kPlace);
  EXPECT_THAT(opened, testing::ElementsAre("mtg_compass"));
}

TEST_F(HudButtonsTest, AFinishedSetWaitsForMissingContent) {
  // The content gets a set that depends on a packet which isn't bundled. A tap on the whole
  // compass then asks for confirmation and leaves the player in the room, and the glow of the
  // completed set stays on.
  content.Add("packets", List{Record{{"name", "far_lands"}, {"size", 1000}, {"bundled", false}}});
  content.Add("mtgs", List{Record{{"name", "mtg_lens"}}});
  content.Add("content_depend", List{Record{{"name", "mtg_lens"}, {"packets", List{"far_lands"}}}});
  StartFreePlay();
  GiveItem("compass_arrow", 1);
  Core<core::Sets>().Begin("mtg_compass");
  ASSERT_TRUE(Core<core::Sets>().PlacePart("mtg_compass", "compass_arrow"));
  TapAndWait("btn_int_button_mtg");
  EXPECT_EQ(TopWindow(), "wnd_int_dialog_common_confirmation");
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_TRUE(IsShown("pfx_int_button_mtg_completed"));
}

TEST_F(HudButtonsTest, SetButtonSlidesInEmptyWhenForcedAndLeavesWithAClosedSet) {
  StartFreePlay();
  // No set has been begun, so the forced button comes in without an icon. The closing event for a
  // set then sends it away again.
  hud().ButtonMTGShow(/*loading=*/false, /*force=*/true);
  player.Wait(kAfterSlide);
  EXPECT_TRUE(IsShown("btn_int_button_mtg"));
  EXPECT_FALSE(IsShown("spr_int_button_mtg_icon"));
  Send("Event_Logic_MTGStateChanged", Record{{"name", "mtg_compass"}, {"state", "MTGS_Closed"}});
  player.Wait(kAfterSlide);
  EXPECT_FALSE(IsShown("btn_int_button_mtg"));
}

}  // namespace
}  // namespace curio::test
