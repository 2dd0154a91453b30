#pragma once

#include <string_view>

#include "game/runtime/component.h"

namespace curio::levels {

// Keeps the cheat panel clear of a phone's notch as the phone is turned. A level service; the rest of the interface
// places itself.
class Notch : public Component {
 public:
  using Component::Component;

  void Init_iPhoneX(std::string_view point);
  void OnLoadingComplete() { OffsetPanel_iPhoneX({}); }
  // The panel is loaded later in the boot than the notched start runs, and takes its place then.
  void OnPanelLoaded();
  // The other way to live with a notch: shrinks the whole level into the safe area and frames it.
  void AdadpInterfaceToIPhone();

 private:
  void Update_InterfaceOrientation(const Value& params) { OffsetPanel_iPhoneX(params); }
  void OffsetPanel_iPhoneX(const Value& params);
  // The panel is there only when the core allows cheats.
  Object CheatPanel() const { return Find("cheater").IfPresent(); }

  bool notched_start_ = false;
};

}  // namespace curio::levels
