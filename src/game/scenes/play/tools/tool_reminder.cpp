/*
 * Shows a beginner an arrow over one of two tools after a spell of idleness or a run of wrong
 * taps. Init reads the limits, Enable decides whether the play takes part, and StartReminder
 * begins the idle time afresh. While the arrow stands, a catcher over the whole screen waits for a
 * press, which hides the arrow, restarts the wait and is then handed on.
 */
#include "game/scenes/play/tools/tool_reminder.h"

#include "base/random.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/database/database.h"
#include "game/database/player_queries.h"
#include "game/database/settings_queries.h"
#include "game/runtime/cmn.h"
#include "game/scenes/play/ho_play.h"

namespace curio::scenes {
namespace {
constexpr double kBounceHeight = 30;
constexpr Seconds kBounceTime = 1.4;

// Reaches the peak at 0.7 seconds and is back at 0 at 1.4, so a loop runs on without a jump.
Keys ThereAndBack(double peak) {
  return {{0, 0.0}, {kBounceTime / 2, Ease::kInOut, peak}, {kBounceTime, Ease::kInOut, 0.0}};
}
}  // namespace

void ToolReminder::Init() {
  enabled_ = false;
  const SettingsQueries& settings = database().settings();
  idle_time_ = settings.GetLogicSettings("ho_tools_reminder_time").Number();
  wrong_click_limit_ = settings.GetLogicSettings("ho_tools_reminder_click").Int();
  level_limit_ = settings.GetLogicSettings("ho_tools_reminder_level_max").Int();

  const Size screen = cmn().GetScreenSize();
  catcher().SetInputRect({0, 0, screen.w, screen.h}).SetHandler(Trigger::kPress, [this] { OnPressAnywhere(); });
  StopReminder();
}

void ToolReminder::Enable() {
  StopReminder();
  const std::optional<HoInfo>& info = play().GetHoInfo();
  const bool on_the_map = info && !info->room_name.empty() && !play().IsCallTourney(info->room_name) &&
                          !play().IsCallPlayerRoom(info->room_name);
  // An unknown level counts as the limit itself, which is not below it, so the reminder stays off.
  enabled_ = on_the_map && database().player().GetPlayerLevel().value_or(level_limit_) < level_limit_;
}

void ToolReminder::StartReminder() {
  if (!enabled_) return;
  // The wrong clicks are kept, since ReminderWrongClick passes through here on each miss and goes
  // on counting.
  HideArrow();
  timer().StartTimer(idle_time_, [this] { ShowArrow(); });
}

void ToolReminder::StopReminder() {
  timer().StopTimer();
  HideArrow();
  ReminderWrongClickReset();
}

void ToolReminder::ReminderWrongClick() {
  if (!enabled_) return;
  StartReminder();
  // With a limit of 3 the third miss shows the arrow, and ShowArrow clears the count through
  // StopReminder.
  if (++wrong_clicks_ == wrong_click_limit_) ShowArrow();
}

void ToolReminder::ShowArrow() {
  StopReminder();
  Find("obj_int_toolspanel_reminder")
      .AttachTo(Concat("obj_int_toolspanel_tool_", decoration().Int(1, 2)))
      .SetVisible(true);
  Find("spr_int_toolspanel_reminder_arrow")
      .AnimateWith(Channel::kY, ThereAndBack(kBounceHeight), {.loop = true, .relative = true});
  Find("spr_int_toolspanel_reminder_back").Loop(Channel::kAlpha, ThereAndBack(1));
  catcher().SetInput(true);
}

void ToolReminder::HideArrow() const {
  Find("obj_int_toolspanel_reminder").AttachTo("int_toolspanel").SetVisible(false);
  Find("spr_int_toolspanel_reminder_arrow").Stop(Channel::kY);
  Find("spr_int_toolspanel_reminder_back").Stop(Channel::kAlpha).SetAlpha(0);
  catcher().SetInput(false);
}

// The press goes on to what lies beneath: the player may just have spotted an item.
void ToolReminder::OnPressAnywhere() {
  // Hiding the arrow also turns off the catcher's input. It has to come before the hit test, which
  // could otherwise find the catcher and fire this handler again.
  HideArrow();
  StartReminder();
  const Input& input = scene().input();
  input.HitTest(input.pointer()).Fire(Trigger::kPress);
}

}  // namespace curio::scenes
