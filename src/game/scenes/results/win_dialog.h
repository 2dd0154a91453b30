#pragma once

#include <string>

#include "base/geometry.h"
#include "game/scenes/play/access.h"
#include "game/ui/dialog_window.h"
#include "game/ui/layout_helpers.h"

namespace curio::scenes {

// Where the shared glow stands on the close button of the dialogs that follow a win.
inline constexpr Vec2 kCloseGlowOffset{0, -8};

// What the result dialogs of an ordinary play and of a tournament play do alike.
class WinDialog : public PlayModule {
 protected:
  WinDialog(Context& context, std::string dialog);

  // Titles the dialog after the scene's room, brings in its figures, and starts the fanfare and the fireworks.
  void Celebrate(const std::string& room);
  void EndCelebration();
  // For when the window has gone: tells the scene of its win, takes the way back, and tidies up after the play.
  void LeaveScene(const Action& way_back);
  void ParkFigures();

  // A text in the block of figures: Figure("spenttime_value").
  Object Figure(std::string_view part) const;
  // Its parameters are the hours (from one hour on), the minutes, the seconds and the milliseconds.
  void ShowPlayTime(double milliseconds) const;

  DialogWindow window_;

 private:
  std::string room_;
};

}  // namespace curio::scenes
