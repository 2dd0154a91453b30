/*
 * Moves a button's root between the two ends of its slide and holds the helpers its subclasses
 * share. InitButton resets the state for a level, one of the placing methods records the slide,
 * and SlideIn and SlideOut then animate between its ends. hidden_ changes as soon as a move
 * starts, while state_ becomes kShow only when TakeInput runs, so the two differ during a slide
 * in.
 */
#include "game/hud/hud_button.h"

#include "engine/strings.h"
#include "game/database/player_queries.h"
#include "game/database/settings_queries.h"
#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/ui/taps.h"

namespace curio::hud {

void HudButton::InitButton(Action tap, Tooltip tooltip) {
  hidden_ = false;
  state_ = ButtonState::kHide;
  taps().SetTapTrigger(button(), std::move(tap));
  if (tooltip == Tooltip::kYes) taps().SetTooltip(button(), "pop_btn_" + name());
}

void HudButton::Place(const Slide& slide, double across) {
  slide_ = slide;
  const Vec2 position = slide.axis == Channel::kX ? Vec2{slide.hidden, across} : Vec2{across, slide.hidden};
  root().SetPosition(position).SetScale(cmn().GetInterfaceScale());
}

void HudButton::PlaceOnBottomEdge(int place) {
  const Size screen = cmn().GetScreenSize();
  const double cell = kButtonCell * cmn().GetInterfaceScale();
  // On a screen 1000 wide at scale 1, place 2 shows at 1000 - 180 = 820 and hides at 1000 + 90 =
  // 1090. The y is the bottom edge itself.
  Place({.shown = screen.w - place * cell, .hidden = screen.w + cell}, screen.h);
}

void HudButton::PlaceOnRightEdge(double inside, double beyond, double y) {
  const double edge = cmn().GetScreenSize().w;
  const double scale = cmn().GetInterfaceScale();
  // With an edge at 1000 and a scale of 2, 10 inside and 86 beyond give 980 shown and 1172 hidden.
  // A negative `inside` puts the shown end off the screen too.
  Place({.shown = edge - inside * scale, .hidden = edge + beyond * scale}, y * scale);
}

void HudButton::SlideIn() {
  hidden_ = false;
  SetPresent(root(), true).AnimateTo(slide_.axis, slide_.shown, kSlideTime, Ease::kOut, [this] { TakeInput(); });
}

void HudButton::SlideOut() {
  if (hidden_) return;
  // Marked before the animation starts, so a second call during the slide returns early. The root
  // stays present until the end, but takes no input from here on.
  MarkHidden();
  root().SetInput(false).AnimateTo(slide_.axis, slide_.hidden, kSlideTime, slide_.hide_ease,
                                   [this] { SetPresent(root(), false); });
}

// Does not move the root: it appears wherever it stands, since whoever placed it may not use this
// button's slide.
void HudButton::ShowAtOnce() {
  hidden_ = false;
  // The end of an unfinished hide would take the button away again.
  SetPresent(root(), true).Stop(slide_.axis);
  TakeInput();
}

void HudButton::MarkHidden() {
  hidden_ = true;
  state_ = ButtonState::kHide;
}

void HudButton::TakeInput() {
  state_ = ButtonState::kShow;
  root().SetInput(true);
}

void HudButton::SetLocked(bool locked, std::string_view clip) const {
  icon().LoopClip((clip.empty() ? name() : std::string(clip)) + (locked ? "_inactive" : ""));
  SetPresent(Part("spr", "lock"), locked);
}

void HudButton::SetLit(Object particles, bool lit) {
  SetPresent(particles, lit);
  if (lit) {
    particles.StartParticles();
  } else {
    particles.StopParticlesAtOnce();
  }
}

void HudButton::QueueNoLevelBox(std::string from, int unlock_level) const {
  CommonDialogParams params;
  params.from = std::move(from);
  params.level = unlock_level;
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "nolevel", params, {}, {}, /*queue=*/true);
}

void HudButton::QueueComingSoonBox() const {
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "comingsoon", {}, {}, {}, /*queue=*/true);
}

void HudButton::ShowInfoBox(std::string_view header, std::string_view description) const {
  CommonDialogParams params;
  params.id_header = strings().Get(header);
  params.id_description = strings().Get(description);
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", params);
}

// An unknown level reads as 0, the lowest one.
int HudButton::PlayerLevel() const { return database().player().GetPlayerLevel().value_or(0); }

int HudButton::UnlockLevel(std::string_view setting) const {
  return database().settings().GetLogicSettings(setting).Int();
}

Object HudButton::Part(std::string_view prefix, std::string_view part) const {
  return Find(std::string(prefix) + "_" + name() + "_" + std::string(part));
}

}  // namespace curio::hud
