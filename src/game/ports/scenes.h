#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ports/operation.h"
#include "game/ports/scene_results.h"

namespace curio {

// Where a hidden-object play was entered from.
enum class PlayOrigin { kMap, kTourney, kPlayerRoom };

struct SceneOperations : OperationGroup {
  Operation<void()> HoPanelScoreShow{this, "int_ho_panelscore", "HoPanelScoreShow"};
  Operation<void()> HoPanelScoreHide{this, "int_ho_panelscore", "HoPanelScoreHide"};

  // A scene of the map is named without its skin.
  Operation<void(const std::string& scene, const HoResult& result)> DialogHoWinShow{this, "int_dialog_ho",
                                                                                    "DialogHoWinShow"};
  Operation<void(const std::string& scene, const HoTourneyResult& result)> DialogHoTourneyWinShow{
      this, "int_dialog_ho_tourney", "DialogHoTourneyWinShow"};
  // A forced close does not open the tournament screen.
  Operation<void(bool forced)> DialogHoTourneyWinHide{this, "int_dialog_ho_tourney", "DialogHoTourneyWinHide"};
  Operation<void(const HoLevelUpData& data)> DialogLevelUpHoShow{this, "int_dialog_levelup_ho", "DialogLevelUpHoShow"};
  Operation<void()> HoDlgInfoHide{this, "int_ho_dialog_info", "HoDlgInfoHide"};
  Operation<void(Action on_close)> HoDlgInfoShow{this, "int_ho_dialog_info", "HoDlgInfoShow"};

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

  // Plays the scene's object "anm_<scene>_<name>". With `reverse` it is rewound afterwards and can be tapped again.
  virtual void ClickAnim(const std::string& name, bool reverse, Action end) = 0;

  // Without a state it toggles. A silent pause shows no veil and leaves the tools alone.
  virtual void PauseActivate(std::optional<bool> state = {}, bool silent = false) = 0;
  virtual void LeaveConfirm() = 0;
  virtual void ExitTourneyHO() = 0;

  // Whether the scene, by default that of the latest play, has been played in that way in this level.
  virtual bool IsCallTourney(const std::string& scene = {}) = 0;
  virtual bool IsCallPlayerRoom(const std::string& scene = {}) = 0;

  // The item objects that the task panel lists now.
  virtual std::vector<std::string> GetAvailableItemsList() = 0;
  // The chip objects of the latest tournament play.
  virtual std::vector<std::string> GetAvailableChips() = 0;
  virtual int GetWrongClickCount() = 0;
  // The player's recorded value of the scene as it was before the play.
  virtual double GetPlayerHoValue() = 0;

  // "default", "silhouette", "mirror" or "flashlight".
  virtual std::string GetModificationCurrent() = 0;
  // The mode that this scene level, counted from 0, unlocks.
  virtual std::optional<std::string> GetModificationModeFromLevel(int level) = 0;
  // Stores the mode of the room's next visit. The room is by default that of the modification in force.
  virtual void SetModificationHoMode(const std::string& room = {}, const std::string& mode = "default") = 0;
};

// The module "int_toolspanel".
class ToolsPanelPort {
 public:
  virtual ~ToolsPanelPort() = default;
  virtual void StartReminder() = 0;
  virtual void StopReminder() = 0;
  // Takes away all that hints and tools have left over the scene. For whoever ends a play.
  virtual void RemoveEffects() = 0;
};

}  // namespace curio
