/*
 * Pauses and resumes a play with a veil that fades in and out. Resuming takes effect in Clear,
 * after the fade, while a silent change reaches only the core and the combo bar.
 */
#include "game/scenes/play/play_pause.h"

#include "game/scenes/play/ho_play.h"
#include "game/scenes/play/panels/score_panel.h"
#include "game/scenes/play/tools/tools_panel.h"
#include "game/ui/controls.h"

namespace curio::scenes {
namespace {
constexpr Seconds kFadeTime = 0.3;
}  // namespace

void PlayPause::Init() {
  paused_ = false;
  veil().SetAlpha(0).SetInput(false);
  SubscribeToMessage("Command_Logic_HoSetPause", &PlayPause::OnSetPause);
}

void PlayPause::PauseActivate(std::optional<bool> state, bool silent) {
  // Without a given state the pause is toggled.
  paused_ = state.value_or(!paused_);
  score_panel().ActiveBar(!paused_);
  if (silent) {
    TellCore(paused_);
  } else if (paused_) {
    Hold(true);
    // A tap on the veil resumes the play.
    veil().SetHandler(Trigger::kPress, [this] { PauseActivate(false, false); }).AttachTo(play().room());
    veil().AnimateTo(Channel::kAlpha, 1.0, kFadeTime);
  } else {
    // The core stays paused during the 0.3 seconds of the fade.
    veil().SetHandler(Trigger::kPress, {}).AnimateTo(Channel::kAlpha, 0.0, kFadeTime, Ease::kLinear, [this] {
      Clear();
    });
  }
  play().zoom().SetInput(false);
}

void PlayPause::Clear() {
  // The fade is stopped first, or it could overwrite the alpha set here.
  veil().AttachTo("int_ho").Stop(Channel::kAlpha).SetAlpha(0);
  Hold(false);
  play().zoom().SetInput(true);
}

void PlayPause::Hold(bool held) {
  TellCore(held);
  tools_panel().SetPauseHintReload(held);
  controls().ControlSetInput("int_toolspanel", !held);
  veil().SetInput(held);
}

void PlayPause::TellCore(bool paused) const {
  MessageSend(play().IsCallTourney() ? "Event_Tournament_HoPause" : "Event_Logic_HoPause", Record{{"pause", paused}});
}

}  // namespace curio::scenes
