/*
 * Drives tutorial overlays through the game's operations and checks which callbacks run, which
 * scene objects stand and which taps get through. Callbacks append to a shared log, and Settled
 * waits out a fade before handing over what has gathered, so each expectation covers only the
 * steps since the last one. Screen positions are read from live scene objects, which ties the
 * geometry checks to the device chosen before play starts.
 */
#include <gmock/gmock.h>

#include "game/runtime/modules.h"
#include "game/tutorials/overlay/overlay_control.h"
#include "game/tutorials/tip_devices.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr Seconds kFade = 0.35;
constexpr char kGate[] = "obj_intersection_ho_carriage_gate";
constexpr char kBack[] = "obj_int_tutorial_back";

class TutorialOverlayTest : public GameTest {
 protected:
  tutorials::OverlayControl& control() { return *context().modules().Find<tutorials::OverlayControl>("int_tutorial"); }
  void Show(const std::string& key, const TutorialOverlay& overlay) {
    Int<TutorialOperations>().TutorialShow(key, overlay);
  }
  // The "done" note belongs to this hide call, while "close" belongs to the overlay, so the log
  // tells the two callbacks apart.
  void Hide(const std::string& key) { Int<TutorialOperations>().TutorialHide(key, Note(key + " done")); }
  Action Note(const std::string& entry) {
    return [this, entry] { log.push_back(entry); };
  }
  TutorialOverlay Noted(const std::string& key) {
    return {.arrows = {{.target = kGate}}, .func_open = Note(key + " open"), .func_close = Note(key + " close")};
  }
  // Empties the log as it returns it; a second call straight after reports only newer entries.
  std::vector<std::string> Settled() {
    player.Wait(kFade);
    return std::exchange(log, {});
  }

  std::vector<std::string> log;
};

TEST_F(TutorialOverlayTest, ANewOverlaySuppressesTheOneOnShowUntilItIsHidden) {
  StartFreePlay();
  const auto& fade_outs = Watch("tutorial:hide");
  Show("a", Noted("a"));
  // A key already on show ignores a second overlay, and hiding an unknown key does not run its
  // callback: neither "twice" nor "unknown done" may reach the log.
  Show("a", Noted("twice"));
  Hide("unknown");
  EXPECT_THAT(Settled(), ElementsAre("a open"));

  Show("b", Noted("b"));
  // One overlay's closing and the other's opening fall within the same wait, so their order is
  // left open.
  EXPECT_THAT(Settled(), testing::UnorderedElementsAre("a close", "b open"));
  EXPECT_FALSE(IsShown("spr_int_tutorial_a_arrow_1"));

  Hide("b");
  EXPECT_TRUE(control().IsShown());
  // Hiding "b" brings "a" back without another Show, and its open callback runs a second time.
  EXPECT_THAT(Settled(), testing::UnorderedElementsAre("b done", "b close", "a open"));
  EXPECT_TRUE(IsShown("spr_int_tutorial_a_arrow_1"));
  EXPECT_FALSE(Find("spr_int_tutorial_b_arrow_1").Exists());

  Hide("a");
  EXPECT_FALSE(control().IsShown());
  EXPECT_THAT(Settled(), ElementsAre("a done", "a close"));
  // One for "a" giving way to "b", one for "b" hidden, one for "a" hidden.
  EXPECT_EQ(fade_outs.size(), 3u);
}

TEST_F(TutorialOverlayTest, AFadeCutShortStillRunsWhatWasDueAndSparesItsSuccessor) {
  StartFreePlay();
  Show("a", Noted("old"));
  Hide("a");
  Show("a", Noted("new"));
  // Nothing waited between the calls, yet the old overlay's callbacks all run, in order, before
  // the new one opens.
  EXPECT_THAT(Settled(), ElementsAre("old open", "a done", "old close", "new open"));
  // Outlasts the old fade, whose end must not take down the new overlay under the same key.
  player.Wait(1);
  EXPECT_TRUE(IsShown("spr_int_tutorial_a_arrow_1"));
}

TEST_F(TutorialOverlayTest, ASpotlightLetsOnlyItsMiddleBePressedAndDarkensAtAPressBeside) {
  StartFreePlay();
  Show("a", {.hole = {{{800, 200}, {2, 2}}}});
  player.Wait(kFade);
  EXPECT_FALSE(player.CanTap(kGate));
  EXPECT_EQ(Find(kBack).alpha(), 0);
  // The gate lies outside the spotlight, so this press misses it and darkens the backing from 0 to
  // 0.7.
  player.TapAt(Find(kGate).ScreenPosition());
  player.Wait(kFade);
  EXPECT_DOUBLE_EQ(Find(kBack).alpha(), 0.7);

  Show("b", {.hole = {{Find(kGate).ScreenPosition()}}});
  EXPECT_TRUE(player.CanTap(kGate));
  Hide("b");
  // The backing has returned to the doubled spotlight of "a".
  EXPECT_EQ(Find(kBack).scale(), (Vec2{2, 2}));
  Hide("a");
  // Checked without a wait: input is free again as soon as the hide is asked for.
  EXPECT_TRUE(player.CanTap(kGate));
}

TEST_F(TutorialOverlayTest, TheButtonAndTheCatcherTakeTheTapsAndTheBackKeyRests) {
  UseDevice("android", Size{2340, 1080});
  StartFreePlay("rm_castlegate");
  Show("a", {.text = {{"str_tutorial_fnd_ho_all", {900, 500}}}, .button = Note("ok")});
  player.TapWhenReady("btn_int_tutorial_a_text_bot_close");
  player.PressBack();
  Show("b", {.transparent = Note("anywhere")});
  // Ten pixels from the corner of the 2340 by 1080 screen, so the catcher has to reach the edges
  // of a wide display.
  player.TapAt({2330, 1070});
  EXPECT_THAT(Settled(), ElementsAre("ok", "anywhere"));
  EXPECT_EQ(CurrentRoom(), "rm_castlegate");
}

TEST_F(TutorialOverlayTest, AnArrowInAStretchedRoomKeepsItsShapeAndBobsTowardsItsMark) {
  UseDevice("android", Size{2340, 1080});
  StartFreePlay();
  Show("a", {.arrows = {{.ang = 1.5708, .target = kGate, .level_space = true}}});
  const Object picture = Find("spr_int_tutorial_a_arrow_1_picture");
  const Vec2 origin = picture.ToScreen({0, 0});
  // 1080 / 768 is about 1.406. Both axes of the picture must measure this, turned a quarter, or
  // the room's stretch has skewed the arrow.
  const double scale = 1080.0 / 768;
  EXPECT_NEAR((picture.ToScreen({0, 1}) - origin).x, scale, 0.01);
  EXPECT_NEAR((picture.ToScreen({1, 0}) - origin).y, -scale, 0.01);
  player.Wait(0.7);
  // The bob is drawn over where the arrow rests: as it stands on the screen, in the frame of what it is on.
  const Object arrow = Find("spr_int_tutorial_a_arrow_1");
  EXPECT_NEAR(arrow.Parent().FromScreen(arrow.ScreenPosition()).x, 20, 0.1);
}

// Asked to stand over the gate while the gate hops up and down beneath it, the tip stands still, clear of the gate
// but for its edges' rods at every frame of a hop.
TEST_F(TutorialOverlayTest, ATipStandsStillAndClearOfWhatItNamesAllTheWayThatItHops) {
  StartFreePlay();
  const Object gate = Find(kGate);
  const double rest = gate.y();
  gate.Loop(Channel::kY, {{0, rest}, {0.5, Ease::kInOut, rest - 150}, {1, Ease::kInOut, rest}});
  // Taken once, before the gate moves on, so the tip is asked to stand right over it.
  const Vec2 over = Find("int_tutorial").FromScreen(gate.ScreenBounds()->Center());
  Show("a", {.text = {{"str_tap_btn_find", over, {kGate}}}});
  player.Wait(kFade);
  const std::optional<Rect> placed = TipBoxOf(engine().scene(), "a");
  ASSERT_TRUE(placed);
  std::vector<std::string> faults;
  // Sixty frames of 1/60 second cover one whole loop of the gate, wherever in the hop the fade
  // ended.
  for (int frame = 1; frame <= 60; ++frame) {
    player.Wait(1.0 / 60);
    const Rect box = *TipBoxOf(engine().scene(), "a");
    const Rect drawn = *gate.ScreenBounds();
    if (box != *placed) faults.push_back(Concat("moved at ", frame));
    const Rect body = *TipBodyOf(engine().scene(), "a");
    if (CoversMoreThanASliver(body, Find("grd_int_tutorial_a_text_mid_bg").ScreenBounds()->w, drawn))
      faults.push_back(Concat("over the gate at ", frame));
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(TutorialOverlayTest, TheUnkeyedOverlayReplacesItself) {
  StartFreePlay();
  Int<TutorialOperations>().UnkeyedTutorialShow({.arrows = {{{300, 300}}}});
  player.Wait(kFade);
  // Without a key, the object names carry none either.
  EXPECT_TRUE(IsShown("spr_int_tutorial_arrow_1"));
  Int<TutorialOperations>().UnkeyedTutorialShow({.text = {{"str_tap_btn_find", {512, 384}}}, .button = Note("ok")});
  player.TapWhenReady("btn_int_tutorial_bot_close");
  EXPECT_THAT(Settled(), ElementsAre("ok"));
  EXPECT_FALSE(Find("spr_int_tutorial_arrow_1").Exists());

  Int<TutorialOperations>().UnkeyedTutorialHide();
  player.Wait(kFade);
  EXPECT_FALSE(control().unkeyed().IsActive());
  EXPECT_FALSE(IsShown("obj_int_tutorial"));
}

}  // namespace
}  // namespace curio::test
