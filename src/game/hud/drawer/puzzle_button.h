#pragma once

#include "game/hud/panel_button.h"
#include "game/ports/updatable.h"

namespace curio::hud {

// "int_button_puzzle": opens the puzzle collection. It joins the panel by itself while that feature is on, and it is
// leaving the panel, not its hide, that takes it off the screen.
class PuzzleButton : public PanelButton, public Updatable {
 public:
  using PanelButton::PanelButton;

  void Init() override;
  void Show() override;
  void Update() override;

 private:
  void ShowStep();
  void HideStep();
  void OnLevelUp() { Update(); }
  void Tap();
};

}  // namespace curio::hud
