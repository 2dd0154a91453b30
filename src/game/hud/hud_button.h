#pragma once

#include <string>
#include <string_view>

#include "game/logic/access.h"
#include "game/ports/hud.h"

namespace curio::hud {

inline constexpr Seconds kSlideTime = 0.3;
// The width of a button's cell, before the interface scale.
inline constexpr double kButtonCell = 90;

// The common form of the buttons of the heads-up display: "int_button_<x>" slides in and out, may wear a lock and may
// glow. Its objects are those of the layout template "hud_button".
class HudButton : public GameModule {
 public:
  using GameModule::GameModule;

 protected:
  // Where the root stands on its axis, in screen units.
  struct Slide {
    double shown = 0;
    double hidden = 0;
    Channel axis = Channel::kX;
    Ease hide_ease = Ease::kOut;
  };
  enum class Tooltip : bool { kNo, kYes };

  // Starts a level: binds the tap and the tooltip "pop_btn_int_button_<x>", and forgets every show and hide.
  void InitButton(Action tap, Tooltip tooltip = Tooltip::kYes);
  // Leaves the root where it is.
  void SetSlide(const Slide& slide) { slide_ = slide; }
  // Puts the root at the slide's hidden end, at `across` on the other axis and at the interface scale.
  void Place(const Slide& slide, double across);
  // Places count from 0 at the right edge.
  void PlaceOnBottomEdge(int place);
  // The root shows `inside` the right edge and hides `beyond` it. All three are before the interface scale.
  void PlaceOnRightEdge(double inside, double beyond, double y);

  // Both replace a running slide. The input and the state "show" come only at the end of the slide in.
  void SlideIn();
  // Does nothing when hidden. A button starts out not hidden, so that its first hide runs.
  void SlideOut();
  // A show without the slide.
  void ShowAtOnce();
  // A hide that leaves the screen as it is.
  void MarkHidden();
  bool IsHidden() const { return hidden_; }
  ButtonState state() const { return state_; }

  // Sets the lock badge, and has the icon play `clip` or, when locked, `clip` + "_inactive". By default the clip is
  // named as the module is.
  void SetLocked(bool locked, std::string_view clip = {}) const;
  void SetGlow(bool lit) const { SetLit(Part("pfx", "mark"), lit); }

  // The two refusals of a tap. Levels count from 0.
  void QueueNoLevelBox(std::string from, int unlock_level) const;
  void QueueComingSoonBox() const;
  // Opens at once, with these two display strings.
  void ShowInfoBox(std::string_view header, std::string_view description) const;
  int PlayerLevel() const;
  int UnlockLevel(std::string_view setting) const;

  Object root() const { return Find(name()); }
  Object button() const { return Find("btn_" + name()); }
  Object icon() const { return Part("spr", "icon"); }
  // "<prefix>_int_button_<x>_<part>".
  Object Part(std::string_view prefix, std::string_view part) const;

  // Active and visible together; the input is left alone.
  static Object SetPresent(Object object, bool present) { return object.SetActive(present).SetVisible(present); }
  // Shows and starts a particle system, or stops it at once and hides it.
  static void SetLit(Object particles, bool lit);

 private:
  void TakeInput();

  Slide slide_;
  bool hidden_ = false;
  ButtonState state_ = ButtonState::kHide;
};

}  // namespace curio::hud
