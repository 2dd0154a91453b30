/*
 * Plays tracks, clips, timers and particles on scene objects and checks values, bounds and
 * drawings after set amounts of time. Wait moves the scene's time on, and actions made by Note
 * leave their names in a log that TakeLog returns and empties. An empty log therefore proves that
 * an action has not run since the last look.
 */
#include "engine/scene/scene_fixture.h"

namespace curio::test {
namespace {

using AnimationTest = SceneFixture;

// Compares within a millionth, as positions summed over many frames are not exact, and prints the
// actual edges on a mismatch.
MATCHER_P(SpansNearly, box, "") {
  *result_listener << "from " << arg.x << ", " << arg.y << " to " << arg.Right() << ", " << arg.Bottom();
  return std::abs(arg.x - box.x) < 1e-6 && std::abs(arg.y - box.y) < 1e-6 && std::abs(arg.w - box.w) < 1e-6 &&
         std::abs(arg.h - box.h) < 1e-6;
}

TEST_F(AnimationTest, EachKeyShapesTheStretchThatEndsAtIt) {
  // At 0.75 the track is a quarter into the stretch from 0.5 to 1.5: linear gives 25, easing in
  // 0.25 squared, or 6.25, and easing out 1 less 0.75 squared, or 43.75. The ease on the middle
  // key shapes only the stretch before it.
  const std::pair<Ease, double> cases[] = {
      {Ease::kLinear, 25}, {Ease::kIn, 6.25}, {Ease::kOut, 43.75}, {Ease::kInOut, 15.625}};
  for (const auto& [ease, expected] : cases) {
    const Object a = Make("a").Animate(Channel::kX, {{0, -8}, {0.5, Ease::kIn, 0}, {1.5, ease, 100}});
    // The key at time 0 applies at once, before any time passes.
    EXPECT_EQ(a.x(), -8);
    Wait(0.75);
    EXPECT_NEAR(a.x(), expected, 1e-6);
  }
}

TEST_F(AnimationTest, AReplacedStoppedOrDeletedTrackNeverEnds) {
  const Object a = Make("a");
  a.AnimateTo(Channel::kX, 100, 1, Ease::kLinear, Note("replaced"));
  a.AnimateTo(Channel::kY, 100, 1, Ease::kLinear, Note("stopped"));
  const Object b = Make("b").Animate(Channel::kAlpha, {{1, 0}}, Note("deleted"));
  Wait(0.5);
  // Even a track of no length runs its end action on a later tick, not within this call. The
  // stopped y stays at 50, where it was halfway.
  a.Stop(Channel::kY).AnimateTo(Channel::kX, 0, 0, Ease::kLinear, Note("instant"));
  b.Delete();
  // Takes the name of the deleted object, whose end action must still not run.
  Make("b");
  EXPECT_EQ(TakeLog(), "");
  Wait(1);
  EXPECT_EQ(TakeLog(), "instant");
  EXPECT_THAT(a.position(), IsAt(0, 50));
}

TEST_F(AnimationTest, EndActionsSeeAllValuesAndMayDeleteAnything) {
  const Object a = Make("a");
  const Object b = Make("b");
  double seen = 0;
  a.Animate(Channel::kX, {{0.3, 1}}, [&] {
    // Both tracks end in the same tick, and all values are set before the first end action runs,
    // so b already stands at 7. Deleting b here cancels its own action.
    seen = b.x();
    a.Delete();
    b.Delete();
  });
  b.AnimateTo(Channel::kX, 7, 0.3, Ease::kOut, Note("b"));
  Wait(0.3);
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(AnimationTest, TheTwoAxisChannelWinsAndBothEnd) {
  const Object a = Make("a").AnimateTo(Channel::kPosition, {10, 10}, 1, Ease::kLinear, Note("both"));
  a.Animate(Channel::kY, {{0, 500}, {2, 100}}, Note("y"));
  // The track on y alone is hidden while the position track runs. It keeps its time, and shows
  // once the other has ended.
  EXPECT_EQ(a.y(), 0);
  Wait(0.5);
  EXPECT_THAT(a.position(), IsAt(5, 5));
  Wait(1.5);
  EXPECT_THAT(a.position(), IsAt(10, 100));
  EXPECT_EQ(TakeLog(), "both y");
}

// A hop, a relative bob and a slide, each in a parent that doubles and moves it: the reach is the box swept from where
// each stands now to the ends of its tracks, all of a looped one's keys, and no more.
TEST_F(AnimationTest, ReachBoundsSweepTheRunningMovesAndScalingsFromHereOn) {
  const Object parent = Make("parent").SetPosition({10, 0}).SetScale(2);
  const Object hop = Box("hop", {100, 100}).AttachTo(parent);
  const Object bob = Box("bob", {300, 100}).AttachTo(parent);
  const Object slide = Box("slide", {0, 200}).AttachTo(parent);
  const Object still = Box("still", {0, 300}).AttachTo(parent);
  // The amounts are in screen units, twice those of the tracks because of the parent's scale.
  const auto moved = [](Rect box, double dx, double dy, double dw, double dh) {
    return Rect{box.x + dx, box.y + dy, box.w + dw, box.h + dh};
  };
  // The resting boxes are taken before any track starts, as the bounds follow the running
  // animation.
  const Rect hop_rest = *hop.ScreenBounds();
  const Rect bob_rest = *bob.ScreenBounds();
  const Rect slide_start = *slide.ScreenBounds();
  hop.Loop(Channel::kY, {{0, 100}, {0.5, Ease::kInOut, 60}, {1, Ease::kInOut, 100}});
  hop.Loop(Channel::kScaleY, {{0, 1}, {0.5, 1.5}, {1, 1}});
  // Relative keys are offsets from where the object stands: 20 down here, 40 on the screen.
  bob.AnimateWith(Channel::kPosition, {{0, {0, 0}}, {0.5, {0, 20}}, {1, {0, 0}}}, {.loop = true, .relative = true});
  slide.AnimateTo(Channel::kX, 100, 1);
  Wait(0.75);
  // Rising 40 units, and stretched half again about its middle: 15 units above and below; all of it doubled.
  EXPECT_THAT(*hop.ReachBounds(), SpansNearly(moved(hop_rest, 0, -80 - 30, 0, 80 + 60)));
  EXPECT_THAT(*bob.ReachBounds(), SpansNearly(moved(bob_rest, 0, 0, 0, 40)));
  // Three quarters along, it has a quarter of the way left; the start is behind it.
  EXPECT_THAT(*slide.ReachBounds(), SpansNearly(moved(slide_start, 150, 0, 50, 0)));
  EXPECT_EQ(still.ReachBounds(), still.ScreenBounds());
  EXPECT_FALSE(Make("nothing").ReachBounds());
}

TEST_F(AnimationTest, RelativeTracksAreDroppedAtAStopAndKeptAtTheEnd) {
  const Object a = Make("a").SetY(100).SetScale(2);
  a.AnimateWith(Channel::kY, {{0, 0}, {1, -20}}, {.loop = true, .delay = 0.5, .relative = true});
  a.AnimateWith(Channel::kScale, {{0, 1}, {1, 1.5}}, {.relative = true});
  Wait(2);
  // After the delay of 0.5 the loop has run for 1.5, so it is halfway through its second round, at
  // -10.
  EXPECT_THAT(a.ScreenPosition(), IsAt(0, 90));
  a.StopAnimations();
  // Stopping drops the offset of the loop, but the finished scaling stays: 2 times 1.5 is 3.
  EXPECT_THAT(a.ToScreen({1, 0}), IsAt(3, 100));
}

TEST_F(AnimationTest, TheDrawingHasTheOffsetsOfEachRelativeTrackUntilItStops) {
  const Object a = Box("a", {100, 100});
  // Both keys hold the same value, so the offset is constant at whatever time it is drawn.
  a.AnimateWith(Channel::kAlpha, {{0, -0.5}, {1, -0.5}}, {.loop = true, .relative = true});
  a.AnimateWith(Channel::kX, {{0, 10}, {1, 10}}, {.loop = true, .relative = true});
  Wait(0.5);
  const auto drawn = [&] { return Concat(Drawn().back().alpha, " at ", Drawn().back().transform.tx); };
  EXPECT_EQ(drawn(), "0.5 at 110");
  a.Stop(Channel::kX);
  EXPECT_EQ(drawn(), "0.5 at 100");
  a.Stop(Channel::kAlpha);
  EXPECT_EQ(drawn(), "1 at 100");
}

TEST_F(AnimationTest, OnlyInactivityStopsTime) {
  const Object parent = Make("parent").SetActive(false);
  const Object a = Make("a").SetVisible(false).AttachTo(parent).Animate(Channel::kX, {{0.5, 1}}, Note("track"));
  a.StartTimer(0.5, Note("timer"));
  Wait(1);
  EXPECT_EQ(TakeLog(), "");
  // Leaves the object active but still invisible, and both the track and the timer now run their
  // full 0.5.
  a.Detach();
  Wait(0.5);
  EXPECT_EQ(TakeLog(), "track timer");
}

TEST_F(AnimationTest, ClipsPlayOnceOrLoopAndCarryTaggedChildren) {
  const Object chest = Box("chest").PlayClip("open", Note("open"));
  const Object gem = Make("gem").SetAnimationTag("lid").AttachTo(chest);
  // An unknown clip still ends and runs its action, so nothing waits on it forever.
  Box("other").PlayClip("unknown", Note("unknown"));
  Wait(0.5);
  EXPECT_EQ(TakeLog(), "unknown");
  EXPECT_THAT(gem.ScreenPosition(), IsAt(0, -5));
  Wait(2);
  EXPECT_EQ(TakeLog(), "open");
  EXPECT_EQ(chest.frame(), 9);

  // Frames 0 to 9 take a second, so from frame 8 the clip ends within 0.2 and runs its kept action
  // again. Looped for 2.3 seconds, it stands at frame 3.
  chest.SetFrame(8).SetPlaying(true);
  Wait(0.2);
  EXPECT_EQ(TakeLog(), "open");
  chest.LoopClip("open");
  Wait(2.3);
  EXPECT_EQ(chest.frame(), 3);
  EXPECT_TRUE(chest.playing());
}

// The clip's length is asked once, and asked again whenever the object takes another resource or clip.
TEST_F(AnimationTest, AClipFollowsANewResourceOrClipAtOnce) {
  const Object grown = Box("grown").PlayClip("open", Note("grown"));
  const Object switched = Box("switched").PlayClip("unknown", Note("switched"));
  Wait(0.3);
  // The new resource plays the clip at half the speed and the time already played counts on: frame
  // 5 after one second, the end after two.
  grown.SetResource("tall_box");
  // A new clip starts from its beginning: frame 7 after 0.7, the end after one second.
  switched.SetClip("open");
  Wait(0.7);
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(grown.frame(), 5);
  EXPECT_EQ(switched.frame(), 7);
  Wait(0.3);
  EXPECT_EQ(TakeLog(), "switched");
  Wait(0.7);
  EXPECT_EQ(TakeLog(), "grown");

  const Object reset = Box("reset").PlayClip("open");
  reset.SetClip("unknown").SetResource("tall_box").SetClip("open");
  Wait(1.5);
  EXPECT_EQ(reset.frame(), 7);
}

TEST_F(AnimationTest, ATimerFiresOnceAndARestartReplacesItsEnd) {
  const Object timer = Make("timer", Kind::kTimer).StartTimer(0.5, Note("old"));
  Wait(0.4);
  timer.StartTimer(0.5, Note("new"));
  Wait(0.4);
  // Counts from the restart: 0.4 of the new 0.5 has passed.
  EXPECT_NEAR(timer.TimeLeft(), 0.1, 1e-6);
  Wait(2);
  EXPECT_EQ(TakeLog(), "new");
  EXPECT_FALSE(timer.playing());

  // The end action may delete the very timer that runs it.
  timer.StartTimer(0, [&] { timer.Delete(); });
  Wait(0.1);
  EXPECT_FALSE(timer.Exists());
}

TEST_F(AnimationTest, ARepeatingTimerKeepsItsOvershootButFiresOnceATick) {
  const Object timer = Make("timer", Kind::kTimer);
  // The period 0.017 is a little longer than a frame. Were the overshoot dropped, each firing
  // would need two frames, giving 59 instead of 116. The period 0.001 is due many times a frame
  // but fires once in each, so 119.
  for (const auto& [period, expected] : {std::pair{0.017, 116}, std::pair{0.001, 119}}) {
    int count = 0;
    timer.StartTimer(period, [&, again = period] {
      ++count;
      // Without a new action, the restart keeps the present one.
      timer.StartTimer(again);
    });
    Wait(119 * kFrame);
    EXPECT_EQ(count, expected);
  }
}

TEST_F(AnimationTest, ParticlesStopSoftlyOrAtOnceAndATrailStaysBehind) {
  const Object trail = Make("trail", Kind::kParticles).SetResource("effects/star_trail").StartParticles();
  Wait(0.2);
  trail.StopParticles().SetX(500);
  Wait(kFrame);
  ASSERT_EQ(Drawn().size(), 1u);
  // Particle positions are relative to the object, so those left behind when it moved by 500 lie
  // near -500; the 40 allows for their spread.
  EXPECT_NEAR(std::get<ParticlesDraw>(Drawn()[0].content).particles[0].position.x, -500, 40);
  Wait(1);
  EXPECT_TRUE(Drawn().empty());

  trail.SetResource("effects/burst").RestartParticles();
  Wait(0.1);
  // The burst has finished emitting, while its particles are still alive and drawn.
  EXPECT_FALSE(trail.playing());
  EXPECT_FALSE(Drawn().empty());
  trail.StopParticlesAtOnce();
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace
}  // namespace curio::test
