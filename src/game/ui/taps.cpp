/*
 * Takes pointer events from wired objects and keeps the live press in `current_`. A release on the
 * pressed object runs its tap trigger; leaving the object cancels the tap, and a release elsewhere
 * runs the not-trigger. A hold repeats its own trigger on a timer instead, and a tooltip goes from
 * pending to shown to dismissed alongside the press. The actions sit in maps by object name, apart
 * from the pointer handlers, so either may be set first.
 */
#include "game/ui/taps.h"

#include <algorithm>
#include <utility>

#include "engine/device.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "engine/trace.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/tap_animations.h"

namespace curio {
namespace {

constexpr std::string_view kClickSound = "assets/content/audio/aud_click";
constexpr Seconds kLongPressTime = 0.3;
constexpr Seconds kFirstHoldPeriod = 0.3;
constexpr Seconds kHoldPeriodStep = 0.05;
constexpr Seconds kLeastHoldPeriod = 0.017;

constexpr std::pair<std::string_view, CursorType> kCursorNames[] = {
    {"CURSOR_NULL", CursorType::kNull},     {"CURSOR_DEFAULT", CursorType::kDefault},
    {"CURSOR_LOUPE", CursorType::kLoupe},   {"CURSOR_GET", CursorType::kGet},
    {"CURSOR_HAND", CursorType::kHand},     {"CURSOR_USE", CursorType::kUse},
    {"CURSOR_DOWN", CursorType::kDown},     {"CURSOR_UP", CursorType::kUp},
    {"CURSOR_LEFT", CursorType::kLeft},     {"CURSOR_RIGHT", CursorType::kRight},
    {"CURSOR_FINGER", CursorType::kFinger},
};

std::optional<CursorType> CursorNamed(std::string_view name) {
  for (const auto& [known, cursor] : kCursorNames) {
    if (known == name) return cursor;
  }
  return std::nullopt;
}

// Returns a copy, so an action can replace or remove its own entry while it runs.
Action Lookup(const auto& actions, std::string_view object) {
  const auto found = actions.find(object);
  return found == actions.end() ? Action() : found->second;
}

// An empty action erases the entry, so contains() in MouseUp and IsNeedPopupShow means that there
// is an action to run.
void Store(auto& actions, ObjectName object, Action action) {
  if (action) {
    actions[object.str()] = std::move(action);
  } else {
    actions.erase(object.str());
  }
}

// A module may keep copied handlers beyond the level, so they look the layer up each time.
Handler Forward(Context& context, void (Taps::*step)(const std::string&, const PointerHandlers&),
                const PointerHandlers& handlers) {
  // `handlers` is copied into the closure, because callers pass temporaries, as BindLayoutWiring
  // does.
  return [&context, step, handlers](const std::string& sender) { (TapsOf(context).*step)(sender, handlers); };
}

}  // namespace

Taps::Taps(Context& context)
    : UiComponent(context),
      lock_timer_(scene().Create(Kind::kTimer, "tmr_tap", scene().interface_layer())),
      hold_timer_(scene().Create(Kind::kTimer, "tmr_hold", scene().interface_layer())),
      popup_timer_(scene().Create(Kind::kTimer, "tmr_popup", scene().interface_layer())) {}

void Taps::Wire(ObjectName object, const PointerHandlers& handlers) {
  Find(object)
      .SetHandler(Trigger::kPress, Forward(context(), &Taps::MouseDown, handlers))
      .SetHandler(Trigger::kRelease, Forward(context(), &Taps::MouseUp, handlers))
      .SetHandler(Trigger::kEnter, handlers.hover ? Forward(context(), &Taps::MouseEnter, handlers) : Handler())
      .SetHandler(Trigger::kLeave, handlers.hover ? Forward(context(), &Taps::MouseLeave, handlers) : Handler());
}

void Taps::BindLayoutWiring(ObjectName object, const TapWiring& wiring) {
  Wire(object, {.anim_type = wiring.animation,
                .anim_value = wiring.rest_scale,
                .hover = wiring.hover,
                .cursor = CursorNamed(wiring.cursor),
                .tap_on_enter = wiring.enter_type == "rm_reward"});
  // Only a command or tooltip that the layout gives is stored; a blank one would otherwise replace
  // an action that code had set earlier under this name.
  if (!wiring.command.empty()) SetTapTrigger(object, [this, command = wiring.command] { cmn().CodeExecute(command); });
  if (!wiring.tooltip.empty()) SetTooltip(object, wiring.tooltip);
}

// Wire has to go first: it sets all four handlers, and then press and release are replaced while
// enter and leave stay.
void Taps::WireHold(ObjectName object, const PointerHandlers& handlers) {
  Wire(object, handlers);
  Find(object)
      .SetHandler(Trigger::kPress, Forward(context(), &Taps::MouseHoldDown, handlers))
      .SetHandler(Trigger::kRelease, Forward(context(), &Taps::MouseHoldUp, handlers));
}

void Taps::SetTapTrigger(ObjectName object, Action action) { Store(trigger_, object, std::move(action)); }

Action Taps::GetTapTrigger(ObjectName object) const { return Lookup(trigger_, object); }

void Taps::SetHoldTrigger(ObjectName object, Action action) { Store(hold_trigger_, object, std::move(action)); }

void Taps::SetTapNotTrigger(ObjectName object, Action action) {
  Store(not_trigger_, object, std::move(action));
  WaitForNotTrigger(object.str());
}

void Taps::CallTapNotTrigger(ObjectName object) {
  const Action action = Lookup(not_trigger_, object);
  // Removed first, so that the action may store its successor.
  Store(not_trigger_, object, {});
  action();
}

void Taps::SetPopup(ObjectName object, Action action) { Store(popup_trigger_, object, std::move(action)); }

void Taps::SetTooltip(ObjectName object, std::string text) {
  SetPopup(object, [this, text = std::move(text)] { Int<OverlayOperations>().PopupShow(text); });
}

void Taps::MouseDown(const std::string& sender, const PointerHandlers& handlers) {
  if (current_.empty() && !lock_timer_.playing()) {
    BeginPress(sender, handlers);
    if (device().IsMobile() && IsNeedPopupShow(sender)) CheckPopupShowIOS(sender);
  }
  entered_.clear();
}

void Taps::MouseUp(const std::string& sender, const PointerHandlers& handlers) {
  if (sender != current_) {
    // A release that does not end the live press arms the wait again, so the stored action still
    // hears the next release outside.
    if (not_trigger_.contains(sender)) WaitForNotTrigger(sender);
    return;
  }
  // The press is ended and the lock started before the trigger runs, so the action already finds
  // the press over.
  current_.clear();
  lock_timer_.StartTimer(handlers.disable_time, {});
  // Lifting the finger from a tooltip only puts the tooltip away.
  if (!device().IsMobile() || !DismissPopup()) RunTapTrigger(sender);
  TapAnimations(context()).AnimHideSwitch(sender, handlers.anim_type, handlers.anim_value);
  sound().PlayEffect(kClickSound);
}

void Taps::MouseEnter(const std::string& sender, const PointerHandlers& handlers) {
  if (device().IsMobile()) return;
  if (IsNeedPopupShow(sender)) ShowPopup(sender);
  if (handlers.tap_on_enter) RunTapTrigger(sender);
  layout().MouseEnter(sender, handlers.cursor);
  entered_ = sender;
  // An icon shrinks under a press but grows under a hovering pointer; AnimHideSwitch brings both
  // back to rest in the same way.
  const TapAnimation type = handlers.anim_type == TapAnimation::kIcon ? TapAnimation::kGrow : handlers.anim_type;
  TapAnimations(context()).AnimShowSwitch(sender, type, handlers.anim_value);
}

void Taps::MouseLeave(const std::string& sender, const PointerHandlers& handlers) {
  layout().MouseLeave();
  // On a phone a finger that slides off keeps its tooltip until ReleasedOutside puts it away.
  if (!device().IsMobile()) DismissPopup();
  // Clearing `current_` cancels the tap: if the finger comes back and lifts on the object, MouseUp
  // finds another name there and returns.
  if (sender == current_ || sender == entered_) {
    current_.clear();
    entered_.clear();
  }
  TapAnimations(context()).AnimHideSwitch(sender, handlers.anim_type, handlers.anim_value);
}

void Taps::MouseHoldDown(const std::string& sender, const PointerHandlers& handlers) {
  if (!lock_timer_.playing()) BeginPress(sender, handlers);
  holding_ = true;
  RepeatHold(sender, kFirstHoldPeriod);
  entered_.clear();
}

void Taps::MouseHoldUp(const std::string& sender, const PointerHandlers& handlers) {
  // The flag is already down if ReleasedOutside ended the hold. The hold trigger has been running
  // since the press, so no tap trigger follows here.
  if (!std::exchange(holding_, false)) return;
  current_.clear();
  TapAnimations(context()).AnimHideSwitch(sender, handlers.anim_type, handlers.anim_value);
  sound().PlayEffect(kClickSound);
}

void Taps::DropPress() {
  // The name is copied because MouseLeave takes it by reference and clears `current_` before it
  // uses the name for the animation.
  if (!current_.empty()) MouseLeave(std::string(current_), current_handlers_);
}

bool Taps::IsNeedPopupShow(ObjectName object) {
  if (popup_pending_ || !popup_trigger_.contains(object.view())) return false;
  popup_pending_ = true;
  return true;
}

void Taps::CheckPopupShowIOS(ObjectName object) {
  // A finger lifted after 0.2 s clears `popup_pending_` in time, so no tooltip comes and the tap
  // runs. Lifted after 0.5 s, it hides the tooltip and there is no tap.
  popup_timer_.StartTimer(kLongPressTime, [this, name = object.str()] {
    if (popup_pending_) ShowPopup(name);
  });
}

void Taps::BeginPress(const std::string& sender, const PointerHandlers& handlers) {
  current_ = sender;
  current_handlers_ = handlers;
  // Catches the release that misses the object. The name and handlers are copied, since the wait
  // outlasts this call.
  scene().input().WaitForReleaseOutside(Find(sender), [this, sender, handlers] { ReleasedOutside(sender, handlers); });
  TapAnimations(context()).AnimShowSwitch(sender, handlers.anim_type, handlers.anim_value);
}

void Taps::ReleasedOutside(const std::string& sender, const PointerHandlers& handlers) {
  // MouseLeave does not touch `holding_`, so a hold that slides off its object goes on repeating
  // until this release.
  holding_ = false;
  MouseLeave(sender, handlers);
  CallTapNotTrigger(sender);
  if (device().IsMobile()) DismissPopup();
}

void Taps::WaitForNotTrigger(const std::string& object) {
  scene().input().WaitForReleaseOutside(Find(object), [this, object] {
    // This wait may have replaced that of a live press, which would otherwise never end.
    if (current_ == object) current_.clear();
    CallTapNotTrigger(object);
  });
}

void Taps::RunTapTrigger(const std::string& sender) {
  const Action action = GetTapTrigger(sender);
  if (!action) trace().Write(Concat("Warning! Trigger for < ", sender, " > doesn't exist!"));
  action();
}

void Taps::RepeatHold(const std::string& sender, Seconds last_period) {
  if (!holding_) return;
  // From the first 0.3 the waits are 0.25, 0.2, 0.15, 0.1 and 0.05 s, and then stay at 0.017 s.
  // The trigger runs before each wait, so it first runs at the press itself.
  const Seconds period = std::max(last_period - kHoldPeriodStep, kLeastHoldPeriod);
  Lookup(hold_trigger_, sender)();
  hold_timer_.StartTimer(period, [this, sender, period] { RepeatHold(sender, period); });
}

void Taps::ShowPopup(std::string_view object) {
  Lookup(popup_trigger_, object)();
  popup_shown_ = true;
}

bool Taps::DismissPopup() {
  // Cleared even if no tooltip is on screen: this calls off a long press still being timed and
  // lets another tooltip become pending.
  popup_pending_ = false;
  if (!std::exchange(popup_shown_, false)) return false;
  Int<OverlayOperations>().PopupHide();
  return true;
}

}  // namespace curio
