#pragma once

#include <string>
#include <vector>

#include "game/ports/operation.h"

namespace curio {

// Where a hidden-object play was entered from.
enum class PlayOrigin { kMap, kTourney, kPlayerRoom };

struct SceneOperations : OperationGroup {
  // The zone's name with its skin.
  Operation<void(const std::string& zone)> DialogZzShow{this, "int_dialog_zz", "DialogZzShow"};
  Operation<void()> DialogZzHide{this, "int_dialog_zz", "DialogZzHide"};

  Operation<void(const std::string& set)> DialogMTGShow{this, "int_dialog_mtg", "DialogMTGShow"};
  Operation<void()> DialogMTGHide{this, "int_dialog_mtg", "DialogMTGHide"};
};

// The module "int_ho", which runs a hidden-object play.
class HoPlayPort {
 public:
  virtual ~HoPlayPort() = default;

  // Hides the heads-up display, before the switch to a scene's room.
  virtual void Enter() = 0;
  // These three are for the scene's own module: when its room has opened, and when the player leaves it.
  virtual void Show(PlayOrigin from) = 0;
  virtual void Hide() = 0;
  virtual void Exit() = 0;

  virtual void LeaveConfirm() = 0;
  virtual void ExitTourneyHO() = 0;
  virtual bool IsCallTourney(const std::string& scene) = 0;
  // The item objects that the task panel lists now.
  virtual std::vector<std::string> GetAvailableItemsList() = 0;
};

// The module "int_toolspanel".
class ToolsPanelPort {
 public:
  virtual ~ToolsPanelPort() = default;
  virtual void StartReminder() = 0;
  virtual void StopReminder() = 0;
};

}  // namespace curio
