/*
 * Runs the chest delivery as a chain of callbacks: Bring leads to FlyOut, Reveal and AwaitPress,
 * then a press on the overlay or the chest enters Open, and FlyBack, Land and End follow by
 * themselves. The steps in between are started by the end of an animation or a Wait on a scene
 * object. busy_ is true from Bring to End, home_ is measured once and serves both flights, and the
 * feeding lock is released in two parts, the screen in AwaitPress and the controls in Land.
 */
#include "game/hud/pet/pet_chest.h"

#include <utility>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/hud/pet/feeding_lock.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/rewards/rewards.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"

namespace curio::hud {
namespace {

constexpr Ease kSmooth = Ease::kInOut;
constexpr Vec2 kPetMiddle = {70, 30};
constexpr double kBackdropTile = 64;
constexpr double kDimmed = 0.6;
constexpr double kFlareScale = 2;
constexpr Seconds kFlightTime = 1;
constexpr Seconds kFlightHeralded = 0.7;  // the arrival is announced a little before the trail gets there
constexpr Seconds kTrailAfterglow = 2;
constexpr Seconds kSettleTime = 2;

// The wait ends with the object, and pauses with it.
void Wait(const Object& object, Seconds time, Action then) {
  // The object animates to the z it already has, so nothing moves. Only the z channel is taken up,
  // which leaves position, alpha and scale free for real animations on the same object.
  object.AnimateTo(Channel::kZ, object.z(), time, Ease::kLinear, std::move(then));
}

}  // namespace

void PetChest::Init() {
  busy_ = false;
  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  // The overlay is scaled, so sizes inside it are divided by the scale: a screen 1920 wide at
  // scale 1.5 is 1280 units here, and the backdrop is stretched 1280 / 64 = 20 times.
  const Size local = {screen.w / scale, screen.h / scale};
  overlay().SetPosition(screen.Center()).SetScale(scale).SetInputRect(Rect::Centered(local));
  overlay().SetHandler(Trigger::kPress, [this] { Open(); });
  Find("spr_int_pet_blackback").SetPosition(0, 0).SetScale(local.w / kBackdropTile, local.h / kBackdropTile);
  chest()
      .SetHandler(Trigger::kPress, [this] { Open(); })
      .SetHandler(Trigger::kEnter, [this] { cmn().SetCursorType(CursorType::kGet); })
      .SetHandler(Trigger::kLeave, [this] { cmn().SetCursorType(CursorType::kDefault); });
}

// The pet's body has to stand in its corner at the call, because home_ is measured here, before
// FlyOut moves the body away.
void PetChest::Bring(const std::string& chest_name, Action pet_returned, Action ended) {
  pet_returned_ = std::move(pet_returned);
  ended_ = std::move(ended);
  home_ = Find("obj_int_pet").PositionIn(overlay()) + kPetMiddle;
  busy_ = true;

  for (const char* part : {"fly", "big_bot", "big_top", "tiny_2", "tiny_3"}) {
    Find(Concat("pfx_int_pet_chest_", part)).SetActive(false).SetVisible(false);
  }
  pet().SetPlaying(false);
  // If the query yields no picture, the chest keeps the resource it already has.
  const Value picture = documents().Run(DbQuery::Find("chests:name").Like(chest_name).Select("res.0")).result;
  chest().SetActive(false).SetVisible(false).SetResource(picture.Text(chest().resource()));
  overlay().Stop(Channel::kZ).SetActive(true).SetVisible(true);

  Flash("pfx_int_pet_chest_tiny_1").SetPosition(home_);
  Find("obj_int_pet_active")
      .SetInput(false)
      .Animate(Channel::kAlpha, {{0, 1.0}, {0.3, kSmooth, 0.0}, {0.7, 0.0}}, [this] { FlyOut(); });
  Find("spr_int_pet_blackback").Animate(Channel::kAlpha, {{0, 0.0}, {0.7, kSmooth, kDimmed}});
  sound().PlayEffect("assets/content/audio/aud_petappearance");
  logic().rewards().AutoLoot();
  logic().rewards().SetEnableRewardIntersect(false);
}

void PetChest::FlyOut() {
  Find("obj_int_pet").Animate(Channel::kX, {{0, 0.0}, {0.3, Ease::kOut, HiddenX()}}, [this] {
    Find("obj_int_pet_active").SetAlpha(1).SetShown(false);
  });
  // The wait covers 0.7 of the flight's 1 second, so Reveal starts with 0.3 seconds still to fly.
  // EndTrail stops the particles there but leaves the x and y moves alone.
  Wait(StartTrail("pfx_int_pet_chest_fly_1", home_, {}, Ease::kIn, Ease::kOut), kFlightHeralded, [this] { Reveal(); });
}

void PetChest::Reveal() {
  EndTrail("pfx_int_pet_chest_fly_1");
  Flare(1.7);
  Flash("pfx_int_pet_chest_big_bot").SetAlpha(1);
  const Keys fade_in = {{0, 0.0}, {0.6, 0.0}, {2.6, kSmooth, 1.0}};
  chest().SetActive(true).SetVisible(true).Animate(Channel::kAlpha, fade_in);
  pet().LoopClip("active").Animate(Channel::kAlpha, fade_in, [this] { AwaitPress(); });
}

void PetChest::AwaitPress() {
  lock_.ReleaseScreen();
  overlay().SetInput(true);
  bus().CallInstantEventHandler("interface:chest_showed");
}

void PetChest::Open() {
  // Both places that take a press are shut first, so that a second press can't run the sequence
  // and the reward queue again. End restores them.
  chest().SetInput(false);
  overlay().SetHandler(Trigger::kPress, [] {});

  Find("pfx_int_pet_chest_big_bot").Animate(Channel::kAlpha, {{0, 1.0}, {1.3, kSmooth, 0.0}});
  for (const Object& fading : {pet(), chest()}) fading.Animate(Channel::kAlpha, {{0, 1.0}, {1.6, kSmooth, 0.0}});
  Wait(Flash("pfx_int_pet_chest_tiny_2").SetPosition(0, 0), 0.3, [this] { FlyBack(); });
  Flare(1.2);
  Find("spr_int_pet_blackback").Animate(Channel::kAlpha, {{0, kDimmed}, {1.2, kDimmed}, {1.9, kSmooth, 0.0}});
  sound().PlayEffect("assets/content/audio/aud_petwork");

  logic().map_objects().SetLastSlotPos();
  logic().rewards().ExecuteRewardQueueExternal();
  logic().rewards().SetEnableRewardIntersect(false);
}

// Counted from the start of this flight, the body stays away until 0.4 and slides in by 0.7, when
// the flash goes off in the corner. The inner wait adds the remaining 0.3, so Land runs at 1
// second.
void PetChest::FlyBack() {
  const Object trail = StartTrail("pfx_int_pet_chest_fly_2", {}, home_, Ease::kOut, Ease::kIn);
  Wait(trail, kFlightHeralded, [this, trail] {
    Wait(trail, kFlightTime - kFlightHeralded, [this] { Land(); });
    Flash("pfx_int_pet_chest_tiny_3").AttachTo("obj_int_pet");
  });
  Find("obj_int_pet").Animate(Channel::kX, {{0, HiddenX()}, {0.4, HiddenX()}, {0.7, kSmooth, 0.0}});
}

void PetChest::Land() {
  EndTrail("pfx_int_pet_chest_fly_2");
  Wait(overlay(), kSettleTime, [this] { End(); });
  // Runs while the controls are still locked and IsBusy is still true.
  pet_returned_();
  lock_.ReleaseControls();
  logic().rewards().SetEnableRewardIntersect(true);
}

void PetChest::End() {
  overlay().SetShown(false).SetHandler(Trigger::kPress, [this] { Open(); });
  chest().SetInput(true);
  busy_ = false;
  ended_();
}

// The keys stay in order only if shrink_at is later than 0.9. With 1.7 the flare grows from 0.6 to
// 0.9, holds until 1.7 and is gone at 2.4.
void PetChest::Flare(Seconds shrink_at) const {
  Flash("pfx_int_pet_chest_big_top")
      .Animate(Channel::kAlpha, {{0, 0.0}, {0.6, 0.0}, {0.9, kSmooth, 1.0}})
      .Animate(Channel::kScale, {{0, 0.0},
                                 {0.6, 0.0},
                                 {0.9, kSmooth, kFlareScale},
                                 {shrink_at, kFlareScale},
                                 {shrink_at + 0.7, kSmooth, 0.0}});
}

Object PetChest::Flash(std::string_view particles) const {
  return Find(particles).SetActive(true).SetVisible(true).RestartParticles();
}

// Different easing on the two axes bends the path. The old object of that name goes first, since
// EndTrail lets a finished trail linger for 2 seconds.
Object PetChest::StartTrail(std::string_view name, Vec2 from, Vec2 to, Ease across, Ease down) const {
  Find(name).Delete();
  return scene()
      .Create(Kind::kParticles, name, overlay())
      .SetResource("assets/content/interface/int_pet/effects/chest_fly")
      .StartParticles()
      .Animate(Channel::kX, {{0, from.x}, {kFlightTime, across, to.x}})
      .Animate(Channel::kY, {{0, from.y}, {kFlightTime, down, to.y}});
}

void PetChest::EndTrail(std::string_view name) const {
  const Object trail = Find(name).StopParticles();
  Wait(trail, kTrailAfterglow, [trail] { trail.Delete(); });
}

double PetChest::HiddenX() const { return kPetHiddenX * cmn().GetInterfaceScale(); }

}  // namespace curio::hud
