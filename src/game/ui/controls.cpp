/*
 * Loads control modules, puts each one's root object into a hub on a common layer, and switches
 * input and visibility per hub or for the whole layer. `names_` keeps the added controls in order,
 * which yields their default depth.
 */
#include "game/ui/controls.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/runtime/modules.h"

namespace curio {
namespace {
constexpr std::string_view kLayer = "int_control";
}  // namespace

void Controls::Init() {
  names_.clear();
  Find(kLayer).AttachTo(scene().interface_layer());
}

void Controls::ControlAdd(std::string_view name, std::optional<double> z, std::string_view path) {
  // "int_tutorial" gives "assets/content/interface/mod_int_tutorial".
  const std::string module_path = path.empty() ? Concat("assets/content/interface/mod_", name) : std::string(path);
  // Comes first, so a module that fails to load leaves neither a hub nor a listed name.
  if (!modules().LoadAndInit(module_path, name)) return;
  // Hub() is asked just for the name here, which keeps the "hub_" prefix in one place.
  const Object hub = scene().Create(Kind::kPlain, Hub(name).name());
  Find(name).AttachTo(hub);
  names_.emplace_back(name);
  // The name is already listed, so depths start at 1. A control with its own `z` still takes up a
  // place: added second with 50, it leaves 3 to the next.
  hub.SetZ(z.value_or(static_cast<double>(names_.size()))).AttachTo(kLayer);
}

void Controls::ControlDelete(std::string_view name) {
  Hub(name).Delete();
  modules().Unregister(name);
  const auto listed = std::ranges::find(names_, name);
  if (listed != names_.end()) names_.erase(listed);
}

bool Controls::IsAdded(std::string_view name) const { return std::ranges::find(names_, name) != names_.end(); }

void Controls::ControlSetInput(std::string_view name, bool input) { Hub(name).SetInput(input); }

void Controls::ControlSetVisible(std::string_view name, bool visible) { Hub(name).SetVisible(visible); }

void Controls::SetInput(bool input) { Find(kLayer).SetInput(input); }

void Controls::SetVisible(bool visible) { Find(kLayer).SetVisible(visible); }

void Controls::SetControlsActive(bool active) {
  for (const std::string& name : names_) {
    if (name != "int_dialog_video") Hub(name).SetShown(active);
  }
}

// IfPresent is what lets the switches above be called for a control that was not added.
Object Controls::Hub(std::string_view name) const { return Find(Concat("hub_", name)).IfPresent(); }

}  // namespace curio
