#pragma once

#include "game/hud/panel_button.h"
#include "game/ports/updatable.h"

namespace curio::hud {

// "int_button_tourney": opens the tournament hall. It glows while a tournament runs, and from the level-up that
// unlocks it until the panel next opens.
class TourneyButton : public PanelButton, public Updatable {
 public:
  using PanelButton::PanelButton;

  void Init() override;
  void Show() override;
  void Update() override;

 private:
  void Appear();
  void Hide();
  // Both hear a level-up, in this order: the first takes the lock off, the second lights the glow.
  void WatchLevel();
  void OnLevelReached();
  void TournamentState();
  void SetMarkState(bool wanted) const;
  void Tap();

  bool level_reached_ = false;
};

}  // namespace curio::hud
