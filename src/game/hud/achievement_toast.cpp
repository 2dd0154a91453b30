/*
 * Fades in a toast with an achievement's name, holds it, then waits for a press to end before
 * running the tap action or fading out. A show asked for during a freeze becomes a one-time
 * subscriber to the release event. hidden_ tells whether the toast is up, and await_ numbers the
 * waits, so an outdated release callback can recognise itself and do nothing.
 */
#include "game/hud/achievement_toast.h"

#include <algorithm>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/ports/hud.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"

namespace curio::hud {
namespace {

constexpr double kAboveBottom = 68;
constexpr Seconds kFadeInTime = 1;
constexpr Seconds kFadeOutTime = 0.5;
constexpr Seconds kDefaultHoldEnd = 3;

}  // namespace

void AchievementToast::Init() {
  on_tap_ = {};
  hidden_ = true;
  frozen_ = false;

  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  Find(name()).SetPosition(screen.w / 2, screen.h - kAboveBottom * scale).SetScale(scale).SetInput(false);

  HudOperations& hud = Int<HudOperations>();
  hud.AchievementShow = [this](const std::string& achievement, std::optional<Seconds> hold_end, const Action& on_tap) {
    AchievementShow(achievement, hold_end, on_tap);
  };
  hud.AchievementHide = [this](const Action& done) { Hide(done); };
  hud.AchievementFreeze = [this](bool frozen) { Freeze(frozen); };
  hud.AchievementIsFreeze = [this] { return frozen_; };
  for (const char* event : {"interface:opn_screen", "cmn:switch_room"}) {
    bus().AddSubscriber(event, [this] { DisableFreeze(); });
  }
}

void AchievementToast::AchievementShow(const std::string& achievement, std::optional<Seconds> hold_end,
                                       const Action& on_tap) {
  // Captures copies, as the call may run at a release long after these references have gone.
  const Action show = [=, this] { Show(achievement, hold_end.value_or(kDefaultHoldEnd), on_tap); };
  if (frozen_) {
    bus().AddSubscriber("interface:achievement_released", show, Once::kYes);
  } else {
    show();
  }
}

void AchievementToast::Show(const std::string& achievement, Seconds hold_end, const Action& on_tap) {
  on_tap_ = on_tap;
  const Object title = Find("txt_int_achievement_tape_name").SetText("str_ach_" + achievement + "_header");
  title.SetX(-title.DrawnWidth() / 2);

  // A toast already up only changes its title and action; its fade or its wait for a press carries
  // on.
  if (hidden_) {
    const Object root = Find(name()).SetActive(true).SetVisible(true);
    // hold_end counts from the start of the fade: 3 gives 2 s at full alpha. The maximum keeps the
    // keys in order, so 0.5 is raised to 1.
    root.Animate(Channel::kAlpha, {{0, 0.0}, {kFadeInTime, Ease::kOut, 1.0}, {std::max(hold_end, kFadeInTime), 1.0}},
                 [this] { AwaitPress(); });
  }
  hidden_ = false;
  sound().PlayEffect("assets/content/audio/aud_achievement");
}

void AchievementToast::Hide(const Action& done) {
  // A hide with nothing shown returns here, and done is not run.
  if (hidden_) return;
  hidden_ = true;
  // Outdates a pending wait, so its release cannot act on a later toast.
  ++await_;
  const Object root = Find(name());
  root.Animate(Channel::kAlpha, {{0, 1.0}, {kFadeOutTime, Ease::kOut, 0.0}}, [root, done] {
    root.SetShown(false);
    done();
  });
}

// A strip over the whole screen would take the press that the player aims at a button under it, and the button would
// need a second one. So the toast catches nothing, and leaves when that press ends, wherever it ends.
void AchievementToast::AwaitPress() {
  const int await = ++await_;
  scene().input().WaitForRelease([this, await] {
    if (await != await_ || hidden_) return;
    OnPress();
    // The tap action may leave the toast up; then the next press is awaited, unless the action has
    // already hidden it or started another wait.
    if (!hidden_ && await == await_) AwaitPress();
  });
}

void AchievementToast::OnPress() {
  // A copy, since the action may show the next toast.
  if (const Action on_tap = on_tap_) {
    on_tap();
  } else {
    Hide({});
  }
}

void AchievementToast::Freeze(bool frozen) {
  // Changed before the event, so a handler asking AchievementIsFreeze gets the new state.
  frozen_ = frozen;
  bus().CallEventHandler(frozen ? "interface:achievement_freeze" : "interface:achievement_released");
}

void AchievementToast::DisableFreeze() {
  if (frozen_) Freeze(false);
}

}  // namespace curio::hud
