#include <gmock/gmock.h>

#include <functional>

#include "engine/clock.h"
#include "engine/time_events.h"
#include "game/logic/map/scene_cooldowns.h"
#include "game/logic/rewards/rewards.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"
#include "game/scenes/play/play_fixture.h"
#include "game/scenes/play/tools/tools_panel.h"

namespace curio::test {
namespace {

using testing::Each;
using testing::SizeIs;

constexpr char kHint[] = "btn_int_toolspanel_hint";
constexpr char kReminder[] = "obj_int_toolspanel_reminder";
constexpr char kTool[] = "obj_int_toolspanel_tool_1";
constexpr char kLeaveYes[] = "btn_int_dialog_common_confirmation_bot_close";
// The screen's longest wait after a hint, and a moment past it and the hint's mark.
constexpr Seconds kBlockAfterAHint = 5;
constexpr Seconds kPastTheHint = kBlockAfterAHint + 0.5;

class ToolsPanelTest : public InScene<GameTest> {
 protected:
  int HighlightsOf(std::string_view tag) const {
    int count = 0;
    for (const std::string& item : play().GetAvailableItemsList()) {
      const Object highlight = Find(Concat("fx_", GetObjectName(item), '_', tag, "_fly_end"));
      if (highlight.Exists() && highlight.ScreenPosition() == Find(item).ScreenPosition()) ++count;
    }
    return count;
  }
  bool IsHintReady() const { return IsShown("obj_int_toolspanel_hint_static"); }
  void TapInVain(int times) {
    for (int tap = 0; tap < times; ++tap) player.TapAt({700, 200});
  }
  // What the hint and the tools put on the screen, and that they take away again.
  std::vector<std::string> Sparks() const {
    std::vector<std::string> sparks;
    for (const Object& object : engine().scene().interface_layer().Children()) {
      if (object.name().find("_fly") != std::string::npos || object.name() == "anm_int_toolspanel_hint_use") {
        sparks.push_back(object.name());
      }
    }
    return sparks;
  }
  bool Zoomable() const { return Find("zoom_ho_carriage").properties().zoomable; }
};

TEST_F(ToolsPanelTest, TheHintPointsAtOneItemAndRechargesWithTimeOrDiamonds) {
  StartIn();
  player.Tap(kHint);
  EXPECT_FALSE(player.CanTap(FirstListed())) << "while the sparks fly";
  player.Wait(1);
  EXPECT_EQ(HighlightsOf("hint"), 1);
  EXPECT_TRUE(player.CanTap(FirstListed())) << "once they have landed";
  player.Wait(10.6);
  EXPECT_EQ(Find("obj_int_toolspanel_hint_reload_timer_s1").y(), -24 * 1);
  EXPECT_EQ(Find("obj_int_toolspanel_hint_reload_timer_s2").y(), -24 * 9);
  player.Wait(19);
  ASSERT_TRUE(IsHintReady());

  player.Tap(kHint);
  GiveItem("diamond", 3);
  player.TapWhenReady(kHint);
  EXPECT_TRUE(IsHintReady());
  EXPECT_EQ(CountOf("diamond"), 1);
}

TEST_F(ToolsPanelTest, TheCrystalBallPointsAtAllAndTheWandCollectsAll) {
  StartIn();
  player.Tap("obj_int_toolspanel_tool_1");
  player.Wait(1);
  EXPECT_EQ(HighlightsOf("tool_1"), 6);
  EXPECT_TRUE(player.CanTap(FirstListed()));
  EXPECT_EQ(TextOf("txt_int_toolspanel_tool_1_count"), "1");
  scenes::ToolsPanelOf(context()).RemoveEffects();
  EXPECT_EQ(HighlightsOf("tool_1"), 0);

  player.TapWhenReady("obj_int_toolspanel_tool_2");
  EXPECT_THAT(Sent("Request_Logic_TryCollectHoItem"), SizeIs(6));
  player.TapWhenReady("obj_int_toolspanel_tool_2");
  player.Wait(kFlight);
  EXPECT_THAT(Sent("Request_Logic_TryCollectHoItem"), Each(Value(Record{{"by_click", false}})));
  EXPECT_THAT(Sent("Request_Logic_TryCompleteHo"), SizeIs(1));
}

// However a play ends while the hint's mark stands, the mark's end leaves nothing behind, and leaves the zoom and the
// tools as the play's end put them and as the next play's start gives them back: the tools take taps once slid in.
TEST_F(ToolsPanelTest, AHintsMarkThatOutlastsItsPlayLeavesTheNextPlayAsItBegins) {
  struct Ending {
    const char* way;
    const char* device;
    std::function<void()> end;
  };
  const Ending endings[] = {
      {"exit button", "ios",
       [this] {
         player.Tap("btn_int_ho_timer_exit");
         player.TapWhenReady(kLeaveYes);
       }},
      {"back key", "android",
       [this] {
         player.PressBack();
         player.TapWhenReady(kLeaveYes);
       }},
      {"last item found", "ios", [this] { player.Tap(FirstListed()); }},
  };
  for (const auto& [way, device, end] : endings) {
    SCOPED_TRACE(way);
    UseDevice(device);
    StartIn();
    if (std::string_view(way) == "last item found") {
      for (int left = play().items().needed(); left > 1; --left) {
        FindItem(FirstListed());
        player.Wait(kFlight);
      }
    }
    player.Tap(kHint);
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(FirstListed()); })) << "the sparks land";
    end();
    player.Wait(kPastTheHint);
    EXPECT_THAT(Sparks(), testing::IsEmpty());
    EXPECT_FALSE(Find("obj_int_toolspanel_tool").input());
    EXPECT_FALSE(Zoomable());
    if (TopWindow() == "int_dialog_ho") player.Tap("btn_int_dialog_ho_bot_close");
    ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; }));
    // A won scene rests a while, and its rewards lie on the map.
    engine().time_events().Cancel(CooldownEventOf("ho_carriage"));
    LogicOf(context()).rewards().AutoLoot();

    ASSERT_TRUE(player.TapWhenReady("obj_intersection_ho_carriage_gate"));
    ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "ho_carriage"; }));
    int early = 0;
    for (; Find("obj_int_toolspanel_tool").x() < 0; player.Wait(kFrame)) early += player.CanTap(kTool);
    EXPECT_EQ(early, 0) << "frames in which a tool took taps as it slid in";
    EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap(kTool); }));
    engine().scene().input().Pinch({700, 200}, 2);
    EXPECT_EQ(Find("zoom_ho_carriage").scale().x, 2);
  }
}

TEST_F(ToolsPanelTest, ATournamentThatChangesWhileTheSparksFlyLeavesNoneOnTheScreenThatOpens) {
  StartFreePlay();
  EnterTourney();
  player.Tap(kHint);
  bus().CallInstantEventHandler("tourney:change_tournament", {});
  player.Wait(kPastTheHint);
  EXPECT_EQ(CurrentRoom(), "int_tourney_top");
  EXPECT_THAT(Sparks(), testing::IsEmpty());
}

// The screen's wait after a hint ends once, as the sparks land: what takes the screen later keeps it for its own time.
TEST_F(ToolsPanelTest, TheWaitAfterAHintLeavesAloneWhatHoldsTheScreenLater) {
  StartIn();
  const Seconds pressed = engine().clock().uptime();
  player.Tap(kHint);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("btn_int_ho_timer_exit"); }));
  player.Tap("btn_int_ho_timer_exit");
  player.TapWhenReady(kLeaveYes);
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; }));
  // The drawer takes no press while it slides open, and it does so as the hint's wait would have run out.
  player.Wait(pressed + kBlockAfterAHint - 0.1 - engine().clock().uptime());
  ASSERT_TRUE(player.Tap("btn_int_panel_buttons"));
  player.Wait(pressed + kBlockAfterAHint + 0.05 - engine().clock().uptime());
  EXPECT_FALSE(player.CanTap("btn_int_button_map")) << "while the drawer slides";
}

TEST_F(ToolsPanelTest, AWandUsedAsTheHintsMarkGoesKeepsTheScreensWholeWait) {
  StartIn();
  const Seconds hint = engine().clock().uptime();
  player.Tap(kHint);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("obj_int_toolspanel_tool_2"); }));
  const Seconds wand = engine().clock().uptime();
  player.Tap("obj_int_toolspanel_tool_2");
  player.Wait(hint + kBlockAfterAHint + 0.1 - engine().clock().uptime());
  EXPECT_FALSE(player.CanTap(kHint)) << "the wand's wait, " << engine().clock().uptime() - wand << " s in";
  player.Wait(wand + kBlockAfterAHint + 0.1 - engine().clock().uptime());
  EXPECT_TRUE(player.CanTap(kHint));
}

// Leaving and staying gives the tools back before the found item has landed, and its successor has no slot yet.
TEST_F(ToolsPanelTest, AWandUsedWhileAFoundItemFliesLeavesItsSuccessorToBeFound) {
  UseDevice("android", Size{2340, 1080});
  StartIn();
  player.Tap(FirstListed());
  player.PressBack();
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation"));
  player.Tap("btn_int_dialog_common_confirmation_top_exit");
  player.TapWhenReady("obj_int_toolspanel_tool_2");
  EXPECT_THAT(Sent("Request_Logic_TryCollectHoItem"), SizeIs(6));
  player.Wait(kFlight);

  for (int round = 0; round < 2 && !play().GetAvailableItemsList().empty(); ++round) {
    player.TapWhenReady(FirstListed());
    player.Wait(kFlight);
  }
  EXPECT_THAT(Sent("Request_Logic_TryCompleteHo"), SizeIs(1));
  EXPECT_TRUE(WaitForWindow("int_dialog_ho"));
}

// A window delivers a quick hand's move, press and release before the next frame, and a touch screen's first finger
// comes as a pointer that moves and presses at once: the press that brings the hover, and with it the tooltip, works.
TEST_F(ToolsPanelTest, APressThatArrivesWithThePointerWorksAtOnce) {
  struct Case {
    const char* device;
    const char* mode;
    const char* button;
    const char* request;
  };
  const Case cases[] = {
      {"pc", "default", kHint, "Request_Logic_TryUseHoHint"},
      {"pc", "default", "obj_int_toolspanel_tool_1", "Request_Logic_TryUseHoTool"},
      {"pc", "silhouette", "obj_int_toolspanel_tool_3", "Request_Logic_TryUseHoTool"},
      {"android", "default", "obj_int_toolspanel_tool_1", "Request_Logic_TryUseHoTool"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Concat(c.device, ' ', c.mode, ' ', c.button));
    UseDevice(c.device);
    StartIn("ho_carriage", c.mode);
    if (std::string_view(c.mode) != "default") DismissPopup();
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(c.button); }));
    Input& input = engine().scene().input();
    input.PointerMove({700, 200});
    player.Wait(1);
    const std::size_t sent = Sent(c.request).size();
    const Vec2 at = *player.PointOn(c.button);
    input.PointerMove(at);
    input.PointerDown(at);
    input.PointerUp(at);
    player.Wait(1);
    EXPECT_EQ(Sent(c.request).size(), sent + 1);
  }
}

TEST_F(ToolsPanelTest, AToolThatThePlayerNeverHadIsOfferedForSale) {
  StartFreePlay();
  engine().documents().Run(DbQuery::DeleteAll("player/items:name").Like("wand"));
  Enter();
  EXPECT_FALSE(IsShown("btn_int_toolspanel_tool_1_buy"));
  player.Tap("obj_int_toolspanel_tool_2");
  EXPECT_TRUE(player.CanTap(FirstListed()));

  player.Tap("btn_int_toolspanel_tool_2_buy");
  EXPECT_TRUE(WaitForWindow("int_dialog_item"));
  GiveItem("wand", 1);
  EXPECT_FALSE(IsShown("btn_int_toolspanel_tool_2_buy"));
}

TEST_F(ToolsPanelTest, TheReminderFollowsWrongTapsOrIdlenessAndCostsNoTap) {
  StartIn();
  player.Wait(31);
  TapInVain(4);
  player.Tap(FirstListed());
  TapInVain(4);
  EXPECT_FALSE(IsShown(kReminder));
  TapInVain(1);
  EXPECT_TRUE(IsShown(kReminder));

  player.TapAt(Find(FirstListed()).ScreenPosition());
  EXPECT_FALSE(IsShown(kReminder));
  EXPECT_EQ(TextOf("txt_int_taskpanel_header"), "Found 2 of 8");
  player.Wait(30.1);
  EXPECT_TRUE(IsShown(kReminder));
}

TEST_F(ToolsPanelTest, ASeasonedPlayerIsNotReminded) {
  BeforeStart([this] { SetLevel(5); });
  StartIn();
  TapInVain(5);
  EXPECT_FALSE(IsShown(kReminder));
}

}  // namespace
}  // namespace curio::test
