#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/access.h"

namespace curio {

struct WindowTriggers {
  // Fills the dialog, just before it zooms in.
  Action trigger_show = {};
  // The dialog's own close, which ends by calling WindowHide. The back key runs it, and quits the game without one.
  Action trigger_hide = {};
};

// Shows windows one over another, darkens what lies under them and gives input to the top one.
//
// It fires "interface:window_showed" and "interface:window_closed", each with the window's name, when a zoom has ended,
// and "interface:windows_released" when the game is bright again. Most dialogs use it through DialogWindow.
class Windows : public UiComponent {
 public:
  static constexpr Seconds kAnimationTime = 0.3;

  using UiComponent::UiComponent;

  void Init();

  // Zooms the window in between two points of the screen, by default its centre. Ignores a window that is open.
  void WindowShow(std::string_view name, WindowTriggers triggers, std::optional<Vec2> pos_beg = {},
                  std::optional<Vec2> pos_end = {});
  // Zooms the window back to where it came from; `trg_end` runs when it has gone. It need not be the top one.
  void WindowHide(std::string_view name, Action trg_end = {});

  bool IsWindowShown(std::string_view name) const;
  // When the window last began to close; none if it never has.
  std::optional<Seconds> HiddenAt(std::string_view name) const;
  int GetCountWindowShown() const { return static_cast<int>(stack_.size()); }
  // The top window; empty when none is open.
  std::string GetWindowShown() const { return stack_.empty() ? std::string() : stack_.back(); }
  // Runs the top window's hide action. False when there is none.
  bool HideWindowShown();
  // The z-order to which "hub_int_window" goes back after it was lifted over other controls.
  double GetDefaultPosHubWindow() const { return hub_z_; }

 private:
  struct LastShow {
    Vec2 start;
    Action hide;
  };

  Vec2 ScreenCenter() const;
  void SetUpSeasonalBack(const std::string& event);
  void DarkenGame();
  void BrightenGame();
  void Cover(const std::string& name);
  void Uncover(const std::string& name);
  void ZoomIn(const Object& window, Vec2 from, Vec2 to);
  // Lets the window take taps once it has come in and no press has reached what lies under it for its settling time.
  void TakeTapsWhenQuiet(const Object& window);
  void ZoomOut(const Object& window, Vec2 to, Action end);

  std::vector<std::string> stack_;  // bottom first
  std::string settling_;            // the window that is coming in, or waiting for a pause in the player's presses
  Seconds last_press_under_ = 0;    // since it came, on the back under it
  std::map<std::string, LastShow, std::less<>> last_shows_;
  std::map<std::string, Seconds, std::less<>> hidden_at_;
  double back_alpha_ = 0;
  double hub_z_ = 0;
};

}  // namespace curio
