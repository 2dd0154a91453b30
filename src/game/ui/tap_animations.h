#pragma once

#include "game/runtime/component.h"
#include "game/ui/object_name.h"
#include "game/ui/taps.h"

namespace curio {

// How a tappable object shows that it is pointed at or pressed: through its glow, "spr_<name part>_focus", or its icon,
// "spr_<name part>_icon". An object without them is left alone. `rest` is the icon's scale at rest.
class TapAnimations : public Component {
 public:
  using Component::Component;

  void AnimShowSwitch(ObjectName sender, TapAnimation type, double rest = 1, Action end = {}) const;
  void AnimHideSwitch(ObjectName sender, TapAnimation type, double rest = 1, Action end = {}) const;

  void AnimFocusAlpShow(ObjectName sender, Action end = {}) const;
  void AnimFocusAlpHide(ObjectName sender, Action end = {}) const;
  void AnimIconScaleDown(ObjectName sender, double rest = 1, Action end = {}) const;
  void AnimIconScaleEnter(ObjectName sender, double rest = 1, Action end = {}) const;
  void AnimIconScaleLeave(ObjectName sender, double rest = 1, Action end = {}) const;
  // A bounce.
  void AnimIconScaleUp(ObjectName sender, double rest = 1, Action end = {}) const;

 private:
  Object Glow(ObjectName sender) const;
  Object Icon(ObjectName sender) const;
};

}  // namespace curio
