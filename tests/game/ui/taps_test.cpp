/*
 * Plays pointer input into a shown dialog and checks which actions came out, by comparing a shared
 * list of notes in order. Start brings the game up on a device, shows the window and lets it
 * settle, and then wires the buttons and the tooltip hooks to write into that list. Presses arrive
 * through the player helper, through raw pointer events or by direct calls to the tap service,
 * depending on how closely a test must control their timing.
 */
#include "game/ui/taps.h"

#include "engine/device.h"
#include "engine/scene/input.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/ui/dialogs.h"
#include "game/ui/ui_fixture.h"

namespace curio::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tests use this point as outside every wired object, so nothing of the dialog may be laid out
// under it.
constexpr Vec2 kNowhere{5, 5};

class TapsTest : public UiTest {
 protected:
  // The device is chosen before the launch, and the triggers are wired after it, since they last
  // only as long as the level does.
  void Start(std::string_view device = "pc") {
    UseDevice(device);
    Launch();
    windows().WindowShow("int_dialog_kit", {});
    player.Wait(kSettle);
    taps().SetTapTrigger("btn_kit_green", Note("green"));
    taps().SetTapTrigger("btn_kit_red", Note("red"));
    // Both hooks write to the log, so tooltips and taps can be compared in one order of events.
    Int<OverlayOperations>().PopupShow = [this](const std::string& text, const TooltipParams&) { log.push_back(text); };
    Int<OverlayOperations>().PopupHide = Note("hidden");
  }

  Input& input() { return scene().input(); }
  Vec2 At(std::string_view object) const { return Find(object).ScreenPosition(); }
  // No game time passes between the two events or after them, so two clicks in a row fall within
  // the same moment. The lockout test depends on that.
  void Click(std::string_view object) {
    input().PointerDown(At(object));
    input().PointerUp(At(object));
  }
};

class TapsOnDeviceTest : public TapsTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Devices, TapsOnDeviceTest, testing::Values("pc", "android"));

TEST_P(TapsOnDeviceTest, ATapLocksOutTheNextForAMoment) {
  Start(GetParam());
  Click("btn_kit_green");
  Click("btn_kit_red");
  EXPECT_THAT(log, ElementsAre("green"));
  // After 0.07 s the lock is over. The red click made during it was dropped, not postponed, or
  // "red" would be there twice.
  player.Wait(0.07);
  Click("btn_kit_red");
  EXPECT_THAT(log, ElementsAre("green", "red"));
}

TEST_P(TapsOnDeviceTest, APressThatWandersOffIsNoTap) {
  Start(GetParam());
  // A press on one button and a release on another is a tap on neither.
  player.DragAlong(At("btn_kit_green"), At("btn_kit_red"));
  player.Press("btn_kit_green");
  // Leaving the button spoils the press for good: coming back before the release does not mend it.
  input().PointerMove(kNowhere);
  input().PointerMove(At("btn_kit_green"));
  player.Release();
  EXPECT_THAT(log, IsEmpty());
  // A plain tap right afterwards shows that the spoiled presses leave nothing locked.
  player.Tap("btn_kit_red");
  EXPECT_THAT(log, ElementsAre("red"));
}

TEST_P(TapsOnDeviceTest, ASecondFingerGetsNothing) {
  Start(GetParam());
  taps().MouseDown("btn_kit_green");
  // This press comes while green is still held, so it is dropped, and its own release later finds
  // nothing to finish.
  taps().MouseDown("btn_kit_red");
  taps().MouseUp("btn_kit_green");
  // The wait outlasts the lock after green's tap, so red's silence can come only from its dropped
  // press.
  player.Wait(kSettle);
  taps().MouseUp("btn_kit_red");
  EXPECT_THAT(log, ElementsAre("green"));
}

TEST_P(TapsOnDeviceTest, TapsGoOnAfterThePressedObjectIsDeleted) {
  Start(GetParam());
  // The trigger deletes its own object, so the tap code must not need that object once the action
  // has run.
  taps().SetTapTrigger("btn_kit_blue", [this] { Find("btn_kit_blue").Delete(); });
  player.Tap("btn_kit_blue");
  player.Press("btn_kit_green");
  // Here the object goes between press and release. Its action is lost, and the next tap must work
  // as usual.
  Find("btn_kit_green").Delete();
  player.Release();
  player.Tap("btn_kit_red");
  EXPECT_THAT(log, ElementsAre("red"));
}

TEST_P(TapsOnDeviceTest, AReleaseOutsideRunsItsActionOnce) {
  Start(GetParam());
  taps().SetTapNotTrigger("btn_kit_green", Note("outside"));
  // A release on the object that is no tap arms the wait again.
  player.DragAlong(kNowhere, At("btn_kit_green"));
  EXPECT_THAT(log, IsEmpty());
  // The first tap outside uses the action up, so the second adds nothing.
  player.TapAt(kNowhere);
  player.TapAt(kNowhere);
  EXPECT_THAT(log, ElementsAre("outside"));

  // The action is set anew here because the earlier one has been spent. A tap on the object itself
  // then drops it unrun.
  taps().SetTapNotTrigger("btn_kit_green", Note("disarmed by the tap"));
  player.Tap("btn_kit_green");
  player.TapAt(kNowhere);
  EXPECT_THAT(log, ElementsAre("outside", "green"));
}

TEST_F(TapsTest, AHoverTooltipStaysThroughATap) {
  Start();
  taps().SetTooltip("btn_kit_green", "tip");
  player.Hover("btn_kit_green");
  // The tap adds "green" and no "hidden": only moving on to another object hides the tooltip.
  player.Tap("btn_kit_green");
  player.Hover("btn_kit_red");
  player.Hover("btn_kit_green");
  EXPECT_THAT(log, ElementsAre("tip", "green", "hidden", "tip"));
}

TEST_F(TapsTest, OnAPhoneALongPressShowsTheTooltipInPlaceOfTheTap) {
  Start("android");
  taps().SetTooltip("btn_kit_green", "tip");
  // The limit for a long press lies between the two holds: 0.2 s still gives "green", while 0.35 s
  // gives "tip", then "hidden", and no tap.
  player.Hold("btn_kit_green", 0.2);
  player.Wait(kSettle);
  player.Hold("btn_kit_green", 0.35);
  player.Wait(kSettle);
  EXPECT_THAT(log, ElementsAre("green", "tip", "hidden"));

  log.clear();
  player.Press("btn_kit_green");
  player.Wait(kSettle);
  // Once the tooltip is up, wandering off and letting go hide it once between them, not once each.
  input().PointerMove(kNowhere);
  player.Release();
  EXPECT_THAT(log, ElementsAre("tip", "hidden"));
}

TEST_P(TapsOnDeviceTest, OnlyAMouseCollectsByEntering) {
  Start(GetParam());
  TapWiring wiring;
  wiring.enter_type = "rm_reward";
  wiring.command = "collect";
  // The wiring refers to the command by name, so the note is registered under that same name.
  Service<Cmn>().AddCommand("collect", Note("collected"));
  taps().BindLayoutWiring("btn_kit_green", wiring);
  player.Hover("btn_kit_green");
  // Entering alone runs the command with a mouse; on a mobile device the same movement leaves the
  // log empty.
  EXPECT_EQ(log.size(), engine().device().IsMobile() ? 0 : 1);
}

TEST_F(TapsTest, GlowsAndIconsFollowThePointer) {
  Start();
  player.Hover("btn_kit_green");
  player.Wait(kSettle);
  EXPECT_EQ(Find("spr_kit_green_focus").alpha(), 1);

  // A clone's handlers and icon go by its own name.
  Find("obj_kit_slot").Clone("_3").AttachTo(Find("obj_kit_slot").Parent());
  player.Hover("obj_kit_slot_3");
  player.Wait(kSettle);
  // Moving on to another object takes the glow off the one before.
  EXPECT_EQ(Find("spr_kit_green_focus").alpha(), 0);
  EXPECT_DOUBLE_EQ(Find("spr_kit_slot_icon_3").scale().x, 1.15);
  player.Press("obj_kit_slot_3");
  player.Wait(kSettle);
  EXPECT_DOUBLE_EQ(Find("spr_kit_slot_icon_3").scale().x, 0.8);
  player.Release();
  player.Wait(kSettle);
  // The icon goes from 1.15 under the pointer to 0.8 while pressed, and after the release it rests
  // at 1, not at the hover size. Each wait lets the scaling end, as the comparisons are exact.
  EXPECT_DOUBLE_EQ(Find("spr_kit_slot_icon_3").scale().x, 1);
}

TEST_F(TapsTest, AHoldRepeatsFasterAndEndsWithAnyRelease) {
  Start();
  taps().WireHold("btn_kit_plus");
  taps().SetHoldTrigger("btn_kit_plus", Note("step"));
  player.Press("btn_kit_plus");
  player.Wait(0.5);
  EXPECT_EQ(log.size(), 3);  // at 0, 0.25 and 0.45 s
  player.Wait(0.5);
  // The gaps shrink from 0.25 s to 0.2 s and onwards. At a steady 0.2 s this half second would add
  // only two or three steps to the first three, so more than 15 proves the speeding up.
  EXPECT_GT(log.size(), 15);
  // The pointer has left the button before the release, and the repeating must stop all the same.
  input().PointerMove(kNowhere);
  player.Release();
  log.clear();
  player.Wait(kSettle);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(TapsTest, TheBlockerIsASwitchThatTakesPressesAndTheBackKey) {
  Start("android");
  DialogsOf(context()).UniversalBlockerActivate(true);
  // Switched on twice and off once, the blocker is off: it keeps a state, not a count.
  DialogsOf(context()).UniversalBlockerActivate(true);
  EXPECT_FALSE(player.CanTap("btn_kit_green"));
  player.PressBack();
  EXPECT_FALSE(game().IsQuitRequested());
  DialogsOf(context()).UniversalBlockerActivate(false);
  EXPECT_TRUE(player.CanTap("btn_kit_green"));
  player.PressBack();  // the window has no hide action
  EXPECT_TRUE(game().IsQuitRequested());
}

TEST_F(TapsTest, NoActionOutlivesTheLevel) {
  Start();
  context().RequestLevelSwitch({});
  // One frame is enough for the requested switch to drop both the wired actions and the shown
  // window.
  player.Wait(kFrame);
  EXPECT_FALSE(taps().GetTapTrigger("btn_kit_green"));
  EXPECT_EQ(TopWindow(), "");
}

}  // namespace
}  // namespace curio::test
