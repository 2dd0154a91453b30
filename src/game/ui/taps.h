#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tap_wiring.h"
#include "game/runtime/cmn/cursors.h"
#include "game/ui/access.h"
#include "game/ui/object_name.h"

namespace curio {

using TapAnimation = TapWiring::Animation;

// How a tappable object answers the pointer. The defaults are those of a standard button.
struct PointerHandlers {
  TapAnimation anim_type = TapAnimation::kGlow;
  double anim_value = 1;                  // the icon's scale at rest
  bool hover = true;                      // without it the object hears press and release only
  std::optional<CursorType> cursor = {};  // in place of the one that its name chooses
  bool tap_on_enter = false;              // on a computer, as for a reward lying on the map
  Seconds disable_time = 0.05;            // how long after a tap no press is taken
};

// Turns presses and releases into taps, one at a time, and shows tooltips: on hover on a computer, after a long press
// on a phone.
//
// Actions are kept by the object's name, so they may be set before it exists and they outlive it.
class Taps : public UiComponent {
 public:
  explicit Taps(Context& context);

  // Gives an object made in code its pointer handlers; a layout does that with `tap="glow"`. The handlers go by the
  // sender's name, so they serve copies of the object too.
  void Wire(ObjectName object, const PointerHandlers& handlers = {});
  void BindLayoutWiring(ObjectName object, const TapWiring& wiring);
  // A press repeats the hold trigger, faster and faster, until the release.
  void WireHold(ObjectName object, const PointerHandlers& handlers = {});

  // {} removes the action. An object that has only a tooltip takes `[] {}`.
  void SetTapTrigger(ObjectName object, Action action);
  Action GetTapTrigger(ObjectName object) const;
  void SetHoldTrigger(ObjectName object, Action action);
  // Runs once, at the next release that misses the object. A tap on the object disarms it until it is pressed again.
  void SetTapNotTrigger(ObjectName object, Action action);
  void CallTapNotTrigger(ObjectName object);

  // The action is to show the tooltip; the layer hides it again.
  void SetPopup(ObjectName object, Action action);
  // SetPopup for a tooltip that is just a display string.
  void SetTooltip(ObjectName object, std::string text);

  // For objects whose own handlers do more than a tap.
  void MouseDown(const std::string& sender, const PointerHandlers& handlers = {});
  void MouseUp(const std::string& sender, const PointerHandlers& handlers = {});
  void MouseEnter(const std::string& sender, const PointerHandlers& handlers = {});
  void MouseLeave(const std::string& sender, const PointerHandlers& handlers = {});
  void MouseHoldDown(const std::string& sender, const PointerHandlers& handlers = {});
  void MouseHoldUp(const std::string& sender, const PointerHandlers& handlers = {});
  // Ends the live press without a tap, as when something else has answered it.
  void DropPress();

  // Whether the object has a tooltip and none is pending. If so, its tooltip is pending from now on.
  bool IsNeedPopupShow(ObjectName object);
  // Shows the pending tooltip after a long press.
  void CheckPopupShowIOS(ObjectName object);

 private:
  using Actions = std::map<std::string, Action, std::less<>>;

  void BeginPress(const std::string& sender, const PointerHandlers& handlers);
  void ReleasedOutside(const std::string& sender, const PointerHandlers& handlers);
  void WaitForNotTrigger(const std::string& object);
  void RunTapTrigger(const std::string& sender);
  void RepeatHold(const std::string& sender, Seconds last_period);
  void ShowPopup(std::string_view object);
  // Answers whether a tooltip was on screen.
  bool DismissPopup();

  Actions trigger_;
  Actions not_trigger_;
  Actions hold_trigger_;
  Actions popup_trigger_;
  std::string current_;  // the object whose press is live
  PointerHandlers current_handlers_;
  std::string entered_;
  bool holding_ = false;
  bool popup_pending_ = false;
  bool popup_shown_ = false;
  Object lock_timer_;
  Object hold_timer_;
  Object popup_timer_;
};

}  // namespace curio
