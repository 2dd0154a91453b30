// The members of `SeasonalCatchable` that play a catch on the spot: the halloween ghost pulled into its trap, the
// christmas globe broken by the wand, the spring egg won by the bunny's carrot, and the effects put away after.

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/collections/catchable_kind.h"
#include "game/collections/seasonal_catchable.h"
#include "game/logic/logic.h"
#include "game/runtime/cmn.h"

namespace curio::collections {
namespace {

// The halloween pull into the trap.
constexpr Seconds kPullStarts = 1.0;
constexpr Seconds kPullEnds = 1.5;
constexpr Seconds kHalloweenFadeEnds = 2.0;
// The christmas wand and globe.
constexpr Seconds kGlobeBreaks = 1.65;
constexpr Seconds kChristmasEnds = 2.3;
// The spring carrot and bunny.
constexpr Seconds kEggFades = 3.5;
constexpr Vec2 kCarrotStart{512, 704};
// The shake leaves the carrot at minus this angle, and the flight ends at the slope of its path
// less the same angle.
constexpr double kCarrotTurn = 2.37;
constexpr double kCarrotSpeed = 768.0 / 2.0;  // units a second
constexpr double kCarrotEndScale = 0.4;

}  // namespace

// The ghost holds still for 1 s, is drawn into the trap and shrunk to nothing by 1.5 s, and ends
// the run when the fade is over at 2 s. The fade must stay the longest track, since its end lets
// EndStep delete the root.
void SeasonalCatchable::AnimHalloween(const std::shared_ptr<CatchRun>& run, Vec2 tap) {
  const Vec2 at = InRoom(tap);
  const Object root = Find("obj_" + run->name);
  const Object animation = Find("anm_" + run->name);
  Find("pfx_halloween_ghost_caught")
      .AttachTo(run->room)
      .SetPosition(at)
      .SetActive(true)
      .SetVisible(true)
      .SetAlpha(1)
      .RestartParticles();
  animation.SetInput(false).SetActive(false);
  root.SetActive(true);
  const Object trap = Find("anm_halloween_ghost_trap").AttachTo(run->room).PlayClip("ghosttrap");
  // Read after the trap is attached, because the ghost's root is moved in the same room's
  // coordinates.
  const Vec2 target = trap.position();

  // The root moves to the tap, and its picture the other way, so that the ghost is pulled from where it was hit.
  animation.SetPosition(animation.position() - at + root.position());
  // The root moves only now, as the line above reads its old position. With the root at 100, its
  // picture at 0 and a tap at 130, the picture goes to -30 and still shows at 100.
  root.SetPosition(at);
  root.Animate(Channel::kPosition, {{0, at}, {kPullStarts, at}, {kPullEnds, target}});
  root.Animate(Channel::kScale, {{0, 1.0}, {kPullStarts, 1.0}, {kPullEnds, 0.0}});
  // EndStep passes this point on as the last slot position, so it becomes the trap's place instead
  // of the tap's.
  last_pos_tap_ = cmn().CorrectCoords(target);
  const double alpha = animation.alpha();
  root.Animate(Channel::kAlpha, {{0, alpha}, {kPullStarts, alpha}, {kHalloweenFadeEnds, 0.0}},
               [this, run] { EndStep(run, /*with_drop=*/true); });
}

void SeasonalCatchable::AnimChristmas(const std::shared_ptr<CatchRun>& run, Vec2 tap) {
  const Object root = Find("obj_" + run->name);
  const Object animation = Find("anm_" + run->name);
  animation.SetInput(false).SetPlaying(false);
  root.SetActive(true);
  const Object broken = Find("anm_christmas_globe_broken").SetPlaying(false).SetFrame(0).AttachTo(run->room);
  // The wand's clip puts the effects away at its own end, apart from EndStep, which the root's
  // track calls.
  Find("anm_christmas_globe_trap").AttachTo(run->room).PlayClip("use_christmas_magicwand", [this] { HideEffect(); });
  const Vec2 at = InRoom(tap);
  logic().Timer_Sleep(kGlobeBreaks, [run, broken, at] {
    // The timer is not cancelled when a closed room or a shown window cuts the run short, so the
    // globe must not start breaking then.
    if (run->ended) return;
    broken.SetPosition(at).SetFrame(0).SetPlaying(true);
  });
  const double alpha = root.alpha();
  // Alpha runs from its value to the same value: nothing fades, and the track only serves to call
  // EndStep after 2.3 s.
  root.Animate(Channel::kAlpha, {{0, alpha}, {kChristmasEnds, alpha}}, [this, run] { EndStep(run, true); });
}

// A chain of callbacks: the carrot appears, the bunny's first clip plays, FlyCarrot sends the
// carrot off, and the second clip ends the run. The egg fades beside it on its own track and ends
// nothing.
void SeasonalCatchable::AnimSpring(const std::shared_ptr<CatchRun>& run, Vec2 tap) {
  const Object root = Find("obj_" + run->name);
  const Object animation = Find("anm_" + run->name);
  animation.SetInput(false).SetPlaying(false);
  root.SetActive(true);
  const Vec2 target = InRoom(tap);
  root.Animate(Channel::kAlpha, {{0, animation.alpha()}, {kEggFades, 0.0}});

  const Object carrot =
      Find("spr_spring_egg_carrot").SetPosition(kCarrotStart).SetScale(1).SetAlpha(0).AttachTo(run->room);
  constexpr Seconds kShake = 0.5;
  carrot.Animate(Channel::kAngle, {{0, 0.0},
                                   {kShake / 3, -3.11},
                                   {0.25, -1.56},
                                   {0.5, -3.11},
                                   {0.75, -1.56},
                                   {1.0, -3.11},
                                   {1.25, -1.56},
                                   {1.5, -kCarrotTurn}});
  // The end of this track at 0.5 s brings the bunny in, while the shaking above goes on to 1.5 s.
  carrot.Animate(Channel::kAlpha, {{0, 0.0}, {0.25, 1.0}, {kShake, 1.0}}, [this, run, target] {
    Find("anm_spring_egg_easter_bunny")
        .SetPosition(target)
        .AttachTo(run->room)
        .PlayClip("easter_bunny_1", [this, run, target] { FlyCarrot(run, target); });
  });
}

void SeasonalCatchable::FlyCarrot(const std::shared_ptr<CatchRun>& run, Vec2 target) {
  const Object carrot = Find("spr_spring_egg_carrot");
  const Vec2 way = target - kCarrotStart;
  // The speed is constant, so the time follows the distance. A target at (800, 320) is 288 across
  // and 384 up, 480 units in all, which takes 480 / 384 = 1.25 s.
  const Seconds time = std::hypot(way.x, way.y) / kCarrotSpeed;
  // A target straight above or below the start has no x distance to divide by, and gets a quarter
  // turn.
  const double slope = way.x == 0 ? M_PI / 2 : std::atan(way.y / way.x);
  carrot.Animate(Channel::kAlpha, {{0, 1.0}, {time / 2, 1.0}, {time, 0.0}});
  carrot.Animate(Channel::kScale, {{0, 1.0}, {time, kCarrotEndScale}});
  // Starts from the angle the carrot has now, so it does not jump wherever the shake has got to.
  carrot.Animate(Channel::kAngle, {{0, carrot.angle()}, {time, slope - kCarrotTurn}});
  carrot.Animate(Channel::kPosition, {{0, kCarrotStart}, {time, target}}, [this, run] {
    sound().PlayEffect("assets/content/audio/aud_catch_spring_egg2");
    Find("anm_spring_egg_easter_bunny").PlayClip("easter_bunny_2", [this, run] { EndStep(run, true); });
  });
}

// The effects are single objects lent to the room of the catch, and go back to the hub here. It
// may run again after they are back, since the wand's clip and the handlers in Catch both call it.
void SeasonalCatchable::HideEffect() {
  const std::string hub(kind_->hub);
  switch (kind_->season) {
    case Season::kHalloween:
      Find("pfx_halloween_ghost_caught").SetActive(false).SetVisible(false).AttachTo(hub);
      Find("anm_halloween_ghost_trap").AttachTo(hub);
      break;
    case Season::kChristmas:
      Find("pfx_christmas_globe_caught").SetActive(false).SetVisible(false).AttachTo(hub);
      Find("anm_christmas_globe_trap").AttachTo(hub);
      Find("anm_christmas_globe_broken").AttachTo(hub).SetPlaying(false).SetFrame(0);
      break;
    case Season::kSpring: {
      const Object carrot = Find("spr_spring_egg_carrot");
      // The tracks are stopped first, or a flight cut short would go on moving the carrot in the
      // hub.
      for (const Channel channel : {Channel::kPosition, Channel::kScale, Channel::kAngle, Channel::kAlpha})
        carrot.Stop(channel);
      carrot.AttachTo(hub);
      Find("anm_spring_egg_easter_bunny").AttachTo(hub).SetPlaying(false).SetFrame(0);
      break;
    }
  }
}

}  // namespace curio::collections
