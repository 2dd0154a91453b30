#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/logic/map/scene_entry.h"
#include "game/ports/scenes.h"
#include "game/scenes/play/access.h"
#include "game/scenes/play/modes/modifications.h"
#include "game/scenes/play/play_ending.h"
#include "game/scenes/play/play_items.h"
#include "game/scenes/play/play_pause.h"
#include "game/scenes/play/scene_zoom.h"
#include "game/scenes/play/tournament_chips.h"

namespace curio::scenes {

// "int_ho": runs a hidden-object play, from the opening of the scene's room to its closing. What it knows of a play
// stays as it is until the next one.
class HoPlay : public PlayModule, public HoPlayPort {
 public:
  using PlayModule::PlayModule;

  void Init() override;

  void Enter() override;
  void Show(PlayOrigin from) override;
  void Hide() override;
  void Exit() override;
  void ClickAnim(const std::string& name, bool reverse, Action end) override;

  void PauseActivate(std::optional<bool> state = {}, bool silent = false) override;
  void LeaveConfirm() override { ending_.LeaveConfirm(); }
  void ExitTourneyHO() override { ending_.ExitTourneyHO(); }

  bool IsCallTourney(const std::string& name = {}) override;
  bool IsCallPlayerRoom(const std::string& name = {}) override;
  std::vector<std::string> GetAvailableItemsList() override { return items_.offered(); }
  std::vector<std::string> GetAvailableChips() override { return chips_.placed(); }
  int GetWrongClickCount() override { return wrong_clicks_; }
  double GetPlayerHoValue() override { return previous_value_; }

  std::string GetModificationCurrent() override { return modifications_.GetModificationCurrent(); }
  std::optional<std::string> GetModificationModeFromLevel(int level) override;
  void SetModificationHoMode(const std::string& room = {}, const std::string& mode = "default") override;

  // For the parts and the controls of the play.

  // The scene as it was when the play began; nothing before the first.
  const std::optional<HoInfo>& GetHoInfo() const { return info_; }
  PlayOrigin origin() const { return origin_; }
  const std::string& room() const { return room_; }
  // The room's name, for a scene of the map without its skin.
  const std::string& scene_name() const { return scene_name_; }
  HoSceneModule& scene_module() const;
  bool IsQuestCompleted(std::string_view quest) const;

  // Of the tools panel and the clock.
  void SetInput(bool input);
  // Switches all controls and the back key.
  void SetLeavingAllowed(bool allowed);

  // The plays of a level are numbered from their starts; a play is under way until it is won or left, and what it
  // started that ends later leaves alone what its end put right.
  int play_number() const { return play_number_; }
  bool IsUnderWay(int play) const { return under_way_ && play == play_number_; }
  void EndPlay() { under_way_ = false; }

  PlayEnding& ending() { return ending_; }
  PlayItems& items() { return items_; }
  Modifications& modifications() { return modifications_; }
  SceneZoom& zoom() { return zoom_; }

 private:
  void PrepareScene();
  void ShowControls();
  void OnWrongClick();
  void OnStatsChanged(const Value& stats);

  PlayEnding ending_{context()};
  PlayItems items_{context()};
  Modifications modifications_{context()};
  PlayPause pause_{context()};
  SceneZoom zoom_{context()};
  TournamentChips chips_{context()};

  PlayOrigin origin_ = PlayOrigin::kMap;
  std::string room_;
  std::string scene_name_;
  std::optional<HoInfo> info_;
  double previous_value_ = 0;
  int wrong_clicks_ = 0;
  int play_number_ = 0;
  bool under_way_ = false;
  // Never thinned out within a level: the map's cooldown buttons ask about scenes that were played earlier.
  std::set<std::string> tourney_scenes_;
  std::set<std::string> player_room_scenes_;
};

}  // namespace curio::scenes
