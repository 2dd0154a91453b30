#pragma once

#include "game/hud/panel_button.h"
#include "game/ports/updatable.h"

namespace curio::hud {

// "int_button_minievent": opens the running mini event, or the result of the last one. It glows while the player has
// stages left, but tells the panel so only until the panel's first opening in each event.
class MiniEventButton : public PanelButton, public Updatable {
 public:
  using PanelButton::PanelButton;

  void Init() override;
  void Show() override;
  void Update() override;

 private:
  void Hide();
  void SetNotify(bool on);
  void OnStateChanged();
  bool IsEventActive() const;
  void Tap();

  bool enabled_ = false;
  bool show_old_result_ = false;
  bool announce_ = true;
};

}  // namespace curio::hud
