/*
 * Runs one tutorial overlay at a time on objects of the layout, fading them together through their
 * root. A published show enters by Replace, which calls Show at once when nothing is active, or
 * else hides first and leaves Show to a timer. Both Show and Hide give up while the root's alpha
 * is moving. `active_` stays set until the fade-out ends, so a request in that time still takes
 * the timer's way.
 */
#include "game/tutorials/overlay/unkeyed_overlay.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/sound.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kTimer = "tmr_int_tutorial";
constexpr std::string_view kCatcher = "obj_int_tutorial_transparent";
constexpr Seconds kPauseBetween = 0.1;

}  // namespace

void UnkeyedOverlay::Init() {
  active_ = false;
  arrows_.clear();
  // The timer hangs on the interface layer, apart from the root, which is already switched off
  // when a replacing show falls due.
  Find(kTimer).AttachTo(scene().interface_layer());
  Int<TutorialOperations>().UnkeyedTutorialShow = [this](const TutorialOverlay& overlay) { Replace(overlay); };
  Int<TutorialOperations>().UnkeyedTutorialHide = [this] { Hide(); };
}

void UnkeyedOverlay::Show(const TutorialOverlay& overlay) {
  if (root().IsAnimating(Channel::kAlpha)) return;
  // Clears what still stands, as when Replace came during a fade-in and its Hide was ignored.
  PutAway();
  active_ = true;
  // The arrows come before the box, because PlaceBox takes them into account. Names count from 1:
  // the size is read before the push, so the first arrow ends in "_1".
  for (const OverlayArrow& arrow : overlay.arrows)
    arrows_.push_back(pieces_.AddArrow(Concat("spr_int_tutorial_arrow_", arrows_.size() + 1), arrow, root()));
  if (overlay.text) {
    pieces_.FillBox(pieces_.PatternBox(), *overlay.text, overlay.button);
    pieces_.PlaceBox(pieces_.PatternBox(), overlay, arrows_);
  }
  pieces_.ArmCatcher(Find(kCatcher), overlay.transparent);
  pieces_.ShowBack(overlay, 1);

  sound().PlayEffect("assets/content/audio/aud_teachfly");
  root().SetShown(true).Animate(Channel::kAlpha, {{0, 0.0}, {kShowAnimTime, 1.0}});
}

void UnkeyedOverlay::Hide() {
  if (!active_ || root().IsAnimating(Channel::kAlpha)) return;
  root().AnimateTo(Channel::kAlpha, 0, kShowAnimTime, Ease::kLinear, [this] {
    PutAway();
    root().SetShown(false);
  });
}

void UnkeyedOverlay::SetArrowsInvisible(bool invisible) const {
  for (const Object& arrow : arrows_) arrow.IfPresent().SetVisible(!invisible);
}

void UnkeyedOverlay::Replace(const TutorialOverlay& overlay) {
  if (!active_) return Show(overlay);
  // The next show comes 0.3 + 0.1 = 0.4 seconds from now. The overlay is captured by copy, as the
  // caller's reference may be gone by then.
  Hide();
  // A show during the fade-out would be ignored.
  Find(kTimer).StartTimer(kShowAnimTime + kPauseBetween, [this, overlay] { Show(overlay); });
}

void UnkeyedOverlay::PutAway() {
  active_ = false;
  // The exchange empties the list first, so no handle to a deleted arrow stays in it.
  for (const Object& arrow : std::exchange(arrows_, {})) arrow.Delete();
  pieces_.PatternBox().hub.SetShown(false);
  Find(kCatcher).SetShown(false);
}

}  // namespace curio::tutorials
