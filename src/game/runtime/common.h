#pragma once

#include "game/runtime/component.h"

namespace curio {

// `common`: the little that the start-up learns and that outlasts the levels. Reach it with
// `context().RunService<Common>()`.
class Common : public Component {
 public:
  using Component::Component;

  // Listens for the two events below. Every level start calls it.
  void Subscribe();
  // Loads the content's display strings, once the content is ready.
  void ApplicationInit();
  // Hooks for a platform that wants work done on these occasions. None does.
  void ApplicationClose() {}
  void ToggleScreen() {}

  // True from "Event_FirstInstall" on.
  bool IsFirstInstall() const { return first_install_; }
  // True once a modifier has ended, which can happen before the amulet model is there to hear of it.
  bool need_check_amulet() const { return need_check_amulet_; }

 private:
  void SetFirstInstall() { first_install_ = true; }
  void SetNeedCheckAmulet();

  bool first_install_ = false;
  bool need_check_amulet_ = false;
};

}  // namespace curio
