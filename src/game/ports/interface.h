#pragma once

#include <optional>
#include <string>

#include "game/ports/operation.h"

namespace curio {

// What the floors below the interface framework ask of it. The floors above include game/ui and call it directly.
struct InterfaceOperations : OperationGroup {
  Operation<void(const std::string& control, std::optional<double> z)> ControlAdd{this, "interface", "ControlAdd"};
  Operation<void(const std::string& dialog)> DialogAdd{this, "interface", "DialogAdd"};
  // False, with nothing changed, when there is no such screen.
  Operation<bool(const std::string& screen)> ScreenOpen{this, "interface", "ScreenOpen"};
  // "LandscapeLeft" or "LandscapeRight", for platforms that cannot tell.
  Operation<std::string()> GetOrientation{this, "interface", "GetOrientation"};
  // The depth of the notch that layouts keep clear of on an iPhone X.
  Operation<double()> GetNotchDepth{this, "interface", "GetNotchDepth"};

  Operation<int()> GetCountWindowShown{this, "int_window", "GetCountWindowShown"};
  // Empty when no window is open.
  Operation<std::string()> GetWindowShown{this, "int_window", "GetWindowShown"};
  // False when no window is open or the top one cannot be closed on the player's behalf.
  Operation<bool()> HideWindowShown{this, "int_window", "HideWindowShown"};
};

}  // namespace curio
