#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/access.h"

namespace curio {

// The pieces of the heads-up display and the overlays, which stay for the whole level.
//
// A control is a module and a root object of the same name. After the module's Init the root is put into a hub,
// "hub_" + name, which fixes its place in the stack of controls and takes the switches below.
class Controls : public UiComponent {
 public:
  using UiComponent::UiComponent;

  void Init();

  // Without `z` it stands at its place in the order of adding, from 1. An absent module is skipped.
  void ControlAdd(std::string_view name, std::optional<double> z = {}, std::string_view path = {});
  void ControlDelete(std::string_view name);
  bool IsAdded(std::string_view name) const;

  // A control that this level lacks is left alone.
  void ControlSetInput(std::string_view name, bool input);
  void ControlSetVisible(std::string_view name, bool visible);

  // The whole layer.
  void SetInput(bool input);
  void SetVisible(bool visible);
  // Every control but the video overlay.
  void SetControlsActive(bool active);

 private:
  Object Hub(std::string_view name) const;

  std::vector<std::string> names_;
};

}  // namespace curio
