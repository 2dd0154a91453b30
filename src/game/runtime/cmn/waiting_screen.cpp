/*
 * Lays an overlay over the game and takes it away again, passing through the states hidden, shown
 * and fading out. WaitingShow switches the back key off, forces two hubs into the state the
 * overlay needs and pauses the level. WaitingHide gives the key back at once and starts the fade,
 * at whose end FinishHiding lifts the pause and restores the hubs.
 */
#include "game/runtime/cmn/waiting_screen.h"

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/ports/interface.h"
#include "game/runtime/cmn.h"

namespace curio {
namespace {

constexpr Seconds kFadeTime = 0.3;
constexpr Seconds kWheelTurn = 1.2;
constexpr double kBackgroundTile = 64;

}  // namespace

void WaitingScreen::WaitingShow(std::optional<int> depth) {
  cmn().back_key().EnableAndroidBackButton(false);
  Find("spr_common_waiting_bg").SetScale(cmn().screen().CoverScale(kBackgroundTile));
  Find("txt_common_waiting").SetScale(cmn().GetInterfaceScale());
  // A repeated show refreshes the two scales above but ignores its `depth`.
  if (state_ == State::kShown) return;

  // During a fade-out the hubs are still as the last show forced them, so what it remembered stays.
  const std::optional<HubState> window_hub = ForceHub("hub_int_window", true);
  const std::optional<HubState> video_hub = ForceHub("hub_int_dialog_video", false);
  // A hub that was absent at the earlier show has nothing remembered, so its state is taken now if
  // it has appeared since.
  if (state_ == State::kHidden || !window_hub_) window_hub_ = window_hub;
  if (state_ == State::kHidden || !video_hub_) video_hub_ = video_hub;
  state_ = State::kShown;

  const Size screen = cmn().GetScreenSize();
  const Object overlay = Find("obj_common_waiting");
  overlay.SetPosition(screen.Center()).SetInputRect(Rect::Centered(screen)).SetInput(true);
  // With two windows open the default depth is 3.
  overlay.SetZ(depth ? *depth : Int<InterfaceOperations>().GetCountWindowShown() + 1).AttachTo("int_window");
  // This replaces a running fade-out, whose end action then never runs.
  overlay.AnimateTo(Channel::kAlpha, 1, kFadeTime);
  Find("spr_common_waiting_wheel").Loop(Channel::kAngle, {{0, 0.0}, {kWheelTurn, 2 * kPi}});

  // Stays set through the fade-out, so although the key is enabled again by then, LeaveWindow
  // still counts the window as blocked until FinishHiding.
  waiting_close_state_ = true;
  scene().rooms().SetLevelPaused(true);
}

void WaitingScreen::WaitingHide() {
  // A hide without a show, or a second one during the fade, must not switch the back key on or
  // start the fade again.
  if (state_ != State::kShown) return;
  state_ = State::kFadingOut;
  cmn().back_key().EnableAndroidBackButton(true);
  // The wait is over: what shows through the fading overlay takes presses again at once.
  Find("obj_common_waiting").SetInput(false).AnimateTo(Channel::kAlpha, 0, kFadeTime, Ease::kLinear, [this] {
    FinishHiding();
  });
}

std::optional<WaitingScreen::HubState> WaitingScreen::ForceHub(std::string_view hub, bool on) {
  const Object object = Find(hub);
  // No value marks a hub that is not in the scene, and RestoreHub then leaves it alone.
  if (!object.Exists()) return std::nullopt;
  const HubState before{object.active(), object.visible(), object.input()};
  object.SetShown(on);
  return before;
}

void WaitingScreen::RestoreHub(std::string_view hub, const std::optional<HubState>& state) {
  if (state) Find(hub).SetActive(state->active).SetVisible(state->visible).SetInput(state->input);
}

void WaitingScreen::FinishHiding() {
  state_ = State::kHidden;
  waiting_close_state_ = false;
  Find("spr_common_waiting_wheel").Stop(Channel::kAngle);
  Find("obj_common_waiting").SetInput(false).Detach();
  scene().rooms().SetLevelPaused(false);
  // The hubs get back the three flags they had before they were forced, which need not be the
  // opposite of the forced state.
  RestoreHub("hub_int_window", window_hub_);
  RestoreHub("hub_int_dialog_video", video_hub_);
}

}  // namespace curio
