/*
 * Animates one of two parts of a tappable object: the alpha of its glow or the scale of its icon.
 * Taps goes through the two switches, which pick the movement by TapAnimation, and the part is
 * looked up by the object's name at each call. Nothing is stored here, so an interrupted glow goes
 * on from the alpha that the scene holds.
 */
#include "game/ui/tap_animations.h"

#include "game/runtime/names.h"

namespace curio {
namespace {
constexpr Seconds kTime = 0.3;
constexpr double kPressedScale = 0.8;
constexpr double kEnteredScale = 1.15;
}  // namespace

// A type that none of these lines names starts nothing, and `end` is then not run.
void TapAnimations::AnimShowSwitch(ObjectName sender, TapAnimation type, double rest, Action end) const {
  if (type == TapAnimation::kGlow) AnimFocusAlpShow(sender, end);
  if (type == TapAnimation::kIcon) AnimIconScaleDown(sender, rest, end);
  if (type == TapAnimation::kGrow) AnimIconScaleEnter(sender, rest, end);
}

void TapAnimations::AnimHideSwitch(ObjectName sender, TapAnimation type, double rest, Action end) const {
  if (type == TapAnimation::kGlow) AnimFocusAlpHide(sender, end);
  if (type == TapAnimation::kIcon || type == TapAnimation::kGrow) AnimIconScaleLeave(sender, rest, end);
}

// The glow moves at one speed, so a swing that was interrupted takes only as long as is left of it.
void TapAnimations::AnimFocusAlpShow(ObjectName sender, Action end) const {
  const Object glow = Glow(sender);
  glow.AnimateTo(Channel::kAlpha, 1.0, kTime * (1 - glow.alpha()), Ease::kOut, end);
}

// At alpha 0.25 a hide takes 0.3 * 0.25 = 0.075 s, while a show from there takes 0.225 s.
void TapAnimations::AnimFocusAlpHide(ObjectName sender, Action end) const {
  const Object glow = Glow(sender);
  glow.AnimateTo(Channel::kAlpha, 0.0, kTime * glow.alpha(), Ease::kIn, end);
}

void TapAnimations::AnimIconScaleDown(ObjectName sender, double rest, Action end) const {
  AnimIconScaleLeave(sender, kPressedScale * rest, end);
}

void TapAnimations::AnimIconScaleEnter(ObjectName sender, double rest, Action end) const {
  AnimIconScaleLeave(sender, kEnteredScale * rest, end);
}

// Down and Enter pass their target in as `rest`: with a true rest of 0.5 the icon goes to 0.4 or
// 0.575.
void TapAnimations::AnimIconScaleLeave(ObjectName sender, double rest, Action end) const {
  Icon(sender).AnimateTo(Channel::kScale, rest, kTime, Ease::kOut, end);
}

// Starts at the pressed scale, so it can follow a press without a jump. A rest of 0.5 gives 0.4,
// 0.6, 0.45 and 0.5 over 0.9 s.
void TapAnimations::AnimIconScaleUp(ObjectName sender, double rest, Action end) const {
  Icon(sender).Animate(Channel::kScale,
                       {{0, Ease::kInOut, kPressedScale * rest},
                        {kTime, Ease::kInOut, 1.2 * rest},
                        {2 * kTime, Ease::kInOut, 0.9 * rest},
                        {3 * kTime, Ease::kInOut, rest}},
                       end);
}

Object TapAnimations::Glow(ObjectName sender) const { return Find(sender.Part("spr", "_focus")).IfPresent(); }

Object TapAnimations::Icon(ObjectName sender) const {
  // This form is tried first; it also fits the names that Templates::CreateObjClone makes, such as
  // "spr_x_2_icon".
  const Object icon = Find(sender.Part("spr", "_icon"));
  if (icon.Exists()) return icon;
  // In a numbered clone the number follows each name: "obj_item_3" holds "spr_item_icon_3".
  const auto clone = GetObjectEnding(GetObjectName(sender));
  return (clone ? Find(Concat("spr_", clone->rest, "_icon_", clone->ending)) : icon).IfPresent();
}

}  // namespace curio
