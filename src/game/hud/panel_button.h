#pragma once

#include "game/hud/hud_button.h"

namespace curio::hud {

// A member of the buttons panel, which moves its root into a cell and shows and hides it along with itself. Its layout
// is the template "hud_button" too.
class PanelButton : public HudButton {
 public:
  using HudButton::HudButton;

  // Called each time the panel has slid in or opened: brings the button's face up to date, and as a rule ends in
  // ShowAtOnce. The panel forgets all reports when it hides, so this is also where a glow is reported again.
  virtual void Show() = 0;

 protected:
  // Tells the panel whether this button wants attention, under the module's name without "int_button_".
  void ReportGlow(bool lit) const;
  void SetAndReportGlow(bool lit) const {
    SetGlow(lit);
    ReportGlow(lit);
  }
};

}  // namespace curio::hud
