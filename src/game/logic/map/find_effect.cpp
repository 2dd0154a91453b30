/*
 * Points the player at an object with a pulsing marker, and catches presses over the whole screen
 * meanwhile. FindEffectShow freezes the window queue and enters kShown; a press or a room switch
 * leads to FindEffectHide, which enters kHidden, fades the marker and releases the queue. Catcher
 * and marker are found under fixed names, so one marker shows at a time. marked_ keeps the
 * target's name from the show until the press.
 */
#include "game/logic/map/find_effect.h"

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/logic/map/map_objects.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/window_queue.h"

namespace curio {
namespace {

constexpr std::string_view kCatcher = "obj_logic_find";
constexpr std::string_view kMarker = "pfx_logic_find";
// The layer of the heads-up display's controls.
constexpr std::string_view kControls = "int_control";
constexpr double kMarkerDepth = 1000;
constexpr Seconds kFadeTime = 0.3;
constexpr Seconds kShrinkTime = 0.5;
constexpr Seconds kPulsePeriod = 2;
constexpr double kPulseGrowth = 0.1;

}  // namespace

void FindEffect::Init() {
  state_ = State::kNone;
  bus().AddSubscriber(kInstant, "cmn:switch_room", [this] { FindEffectHideImmediately(); });
}

void FindEffect::FindEffectShow(std::string_view target, std::string_view room,
                                std::optional<EffectPlacement> placement) {
  window_queue().FreezeWindowQueue(true);

  const Size screen = cmn().GetScreenSize();
  Find(kCatcher)
      .SetInput(true)
      .SetHandler(Trigger::kPress, [this] { OnPress(); })
      .SetInputRect({0, 0, screen.w, screen.h})
      .AttachTo(scene().interface_layer());
  // With a placement the target is already an object's name. Without one it is a name within the
  // room, turned into that of its gate, which is then measured.
  marked_ = placement ? std::string(target) : GateName(MainName(room, target));
  if (!placement) placement = context().LevelService<GateEffects>().GetParamGate(marked_);
  PlaceMarker(*placement);

  state_ = State::kShown;
  Find(kMarker).AnimateTo(Channel::kAlpha, 1, kFadeTime).StartParticles();
  // Fired last, so that a listener finds the marker in kShown and can hide it.
  bus().CallEventHandler("logic:find_effect_showen");
}

void FindEffect::OnPress() {
  const Vec2 point = scene().input().pointer();
  const std::optional<Rect> marked = Find(marked_).ScreenBounds();
  // Stays a default Object when the press lands elsewhere or the marker is no longer in kShown.
  Object pressed;
  if (state_ == State::kShown) {
    // What the player pressed lies beneath the catcher. It is found before the window queue moves on. The press works
    // what the marker marks, and the heads-up display's buttons and entries, which the marker may stand beside or over.
    Find(kCatcher).SetInput(false);
    const Object beneath = scene().input().HitTest(point);
    if ((marked && marked->Contains(point)) || beneath.IsInside(Find(kControls))) pressed = beneath;
  }
  FindEffectHide();
  // Fired after the hide: a handler that shows the marker again would otherwise see it hidden at
  // once.
  pressed.Fire(Trigger::kPress);
}

void FindEffect::PlaceMarker(const EffectPlacement& placement) {
  const double interface_scale = cmn().GetInterfaceScale();
  const double scale = placement.scale * interface_scale;
  const Object marker = Find(kMarker).SetPosition(cmn().CorrectCoords(placement.position)).SetZ(kMarkerDepth);
  // The growth is added, not multiplied: a scale of 2 swells to 2.1 after one second and is back
  // at 2 after two.
  const Action pulse = [marker, scale] {
    marker.Loop(Channel::kScale, {{0, scale}, {kPulsePeriod / 2, scale + kPulseGrowth}, {kPulsePeriod, scale}});
  };
  if (placement.scale_beg) {
    // The pulse starts when the shrinking ends, since both drive the scale.
    marker.Animate(Channel::kScale, {{0, *placement.scale_beg * interface_scale}, {kShrinkTime, scale}}, pulse);
  } else {
    pulse();
  }
}

void FindEffect::FindEffectHide() {
  if (state_ == State::kNone) return;
  const Object catcher = Find(kCatcher).SetInput(false);
  const Object marker = Find(kMarker).StopAnimations();
  // A second hide cuts the fade short. It detaches the catcher itself, as the fade that would do
  // so has been stopped, and leaves the queue alone, which the first hide released.
  if (state_ == State::kHidden) {
    marker.StopParticlesAtOnce();
    catcher.Detach();
    return;
  }

  state_ = State::kHidden;
  marker.AnimateTo(Channel::kAlpha, 0, kFadeTime, Ease::kLinear, [catcher] { catcher.Detach(); }).StopParticles();
  // Last, since whoever waits for the queue may show the marker again.
  window_queue().FreezeWindowQueue(false);
  window_queue().ShowWindowFromQueue();
}

void FindEffect::FindEffectHideImmediately() {
  // The marker still fades out here. The check keeps a room switch from cutting short a fade that
  // is under way.
  if (state_ == State::kShown) FindEffectHide();
}

}  // namespace curio
