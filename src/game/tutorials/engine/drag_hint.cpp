/*
 * Shows a hand that repeats a drag from one object to another until the player does it. Hook wraps
 * the dragged object's start and drop handlers and starts the hand; a start hides it, and a drop
 * either executes the tutorial's "last" or brings it back. ShowHand and MoveHand call each other
 * through animation callbacks, which makes the loop. Unhook restores the saved handlers.
 */
#include "game/tutorials/engine/drag_hint.h"

namespace curio::tutorials {
namespace {

// Long enough for the host to zoom in, or for the dropped object to get home.
constexpr Seconds kRestTime = 0.5;

// The hand's round.
constexpr Seconds kAppeared = 0.25;
constexpr Seconds kGrabbed = 0.55;
constexpr Seconds kArrived = 1.6;
constexpr Seconds kLetGo = 1.85;
constexpr Seconds kGone = 2.1;
constexpr double kLiftedScale = 1.25;

}  // namespace

DragHint::DragHint(Tutorial& tutorial, std::string_view dragged, std::string_view target, std::string_view host)
    : tutorial_(&tutorial),
      dragged_(tutorial.Find(dragged)),
      target_(tutorial.Find(target)),
      host_(tutorial.Find(host)),
      hint_(tutorial.Find("obj_tutorial_" + tutorial.id())),
      hand_(tutorial.Find("anm_tutorial_" + tutorial.id())) {}

void DragHint::Hook() const {
  // Hooking twice would save the wrappers as the object's own handlers, so a repeated call just
  // restarts the hand.
  if (!IsHooked()) {
    hooked_->own_start = dragged_.handler(Trigger::kDragStart);
    hooked_->own_drop = dragged_.handler(Trigger::kDrop);
    dragged_.SetHandler(Trigger::kDragStart, [*this](const std::string& sender) {
      HideHand();
      hooked_->own_start(sender);
    });
    // The copy in the hook has a state of its own, or the two would keep each other alive.
    DragHint detached = *this;
    detached.hooked_ = std::make_shared<Hooked>();
    // The object's own handler is captured separately, because the detached copy starts with an
    // empty state. OnDrop goes first, so the overlap is tested before that handler can move the
    // object.
    hooked_->drop = [detached, own = hooked_->own_drop](const std::string& sender) {
      detached.OnDrop();
      own(sender);
    };
    dragged_.SetHandler(Trigger::kDrop, hooked_->drop);
  }
  ShowHand();
}

void DragHint::Unhook() const {
  HideHand();
  if (IsHooked())
    dragged_.SetHandler(Trigger::kDragStart, hooked_->own_start).SetHandler(Trigger::kDrop, hooked_->own_drop);
}

void DragHint::HideHand() const {
  hand_.StopAnimations();
  hint_.Detach();
}

// True while the installed drop handler is still the one from Hook. If something else has replaced
// it since, Unhook leaves both handlers alone.
bool DragHint::IsHooked() const { return hooked_->drop && hooked_->drop == dragged_.handler(Trigger::kDrop); }

void DragHint::OnDrop() const {
  if (dragged_.Intersects(target_)) {
    tutorial_->Execute("last");
  } else {
    ShowHand();
  }
}

void DragHint::ShowHand() const {
  hint_.AttachTo(host_);
  // Fading from 0 to 0 is a wait: the hand stays invisible for kRestTime, then MoveHand reads the
  // positions.
  hand_.SetFrame(0).Animate(Channel::kAlpha, {{0, 0.0}, {kRestTime, 0.0}}, [*this] { MoveHand(); });
}

void DragHint::MoveHand() const {
  // Ends the loop once the dragged object is gone.
  if (!dragged_.Exists()) return HideHand();
  // Both ends are measured in the hint's space and afresh each round, so the hand follows objects
  // that moved in between.
  const Vec2 from = dragged_.PositionIn(hint_);
  hand_.Animate(Channel::kPosition, {{0, from}, {kGrabbed, from}, {kArrived, Ease::kInOut, target_.PositionIn(hint_)}});
  hand_.Animate(
      Channel::kScale,
      {{0, kLiftedScale}, {kAppeared, kLiftedScale}, {kGrabbed, 1.0}, {kArrived, 1.0}, {kLetGo, kLiftedScale}});
  hand_.Animate(Channel::kAlpha, {{0, 0.0}, {kAppeared, 1.0}, {kLetGo, 1.0}, {kGone, 0.0}}, [*this] { ShowHand(); });
}

}  // namespace curio::tutorials
