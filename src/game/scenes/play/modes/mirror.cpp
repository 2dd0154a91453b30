/*
 * Flips the room's content about its vertical axis inside a holder object made for the purpose,
 * and TakeDown undoes both the flip and the holder.
 */
#include "game/scenes/play/modes/mirror.h"

#include "engine/scene/scene.h"
#include "game/runtime/cmn/screen_geometry.h"
#include "game/scenes/play/ho_play.h"

namespace curio::scenes {
namespace {
constexpr Seconds kTurnTime = 0.5;
}  // namespace

// Applying this twice gives the first look again: scale 1 and angle 30 become -1 and -30, then 1
// and 30.
void MirrorItem(const Object& item) { item.SetScaleX(-item.scale().x).SetAngle(-item.angle()); }

void Mirror::Init() {
  on_ = false;
  content_ = {};
}

void Mirror::Apply() {
  content_ = Find(Concat("obj_", play().room()));
  const Object zoom = play().zoom().object();
  home_ = zoom.Exists() ? zoom : content_.Parent();
  content_.AttachTo(scene().Create(Kind::kPlain, Concat(content_.name(), "_zoom"), home_));
  content_.Animate(Channel::kScaleX, {{0, 1.0}, {kTurnTime, Ease::kInOut, -1.0}});
  // The flip alone would throw the content to the left of its origin; with the shift, a point at x
  // lands at kGameField.w - x.
  content_.Animate(Channel::kX, {{0, 0.0}, {kTurnTime, Ease::kInOut, kGameField.w}});
  on_ = true;
}

void Mirror::Reset(bool animated) {
  on_ = false;
  if (!content_.Exists()) return;
  if (!animated) return TakeDown();
  content_.AnimateTo(Channel::kScaleX, 1.0, kTurnTime, Ease::kInOut);
  content_.AnimateTo(Channel::kX, 0.0, kTurnTime, Ease::kInOut, [this] { TakeDown(); });
}

void Mirror::TakeDown() {
  content_.Stop(Channel::kScaleX).Stop(Channel::kX).SetScaleX(1).SetX(0).AttachTo(home_);
  Find(Concat(content_.name(), "_zoom")).Delete();
  content_ = {};
}

}  // namespace curio::scenes
