#pragma once

#include <string_view>

#include "game/ui/access.h"

namespace curio {

// Loads the dialogs, and can shut the player out of all of the interface for a while.
class Dialogs : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // Loads "int_dialog_" + name and runs its Init, at every call. An absent module is skipped.
  void DialogAdd(std::string_view name);
  // The same for the building host.
  void BuildAdd();

  // Takes every press and the back key. A switch, not a count: one call with false ends it, whoever began it.
  void UniversalBlockerActivate(bool active);
  // What takes the presses while the blocker is on.
  static constexpr std::string_view kUniversalBlocker = "int_universal_blocker";

 private:
  void Add(std::string_view module);
};

}  // namespace curio
