#pragma once

#include "game/scenes/play/access.h"

namespace curio::scenes {

// An arrow that bounces over a tool when a beginner has found nothing for a while or keeps tapping in vain.
class ToolReminder : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  void Init();
  // Decides whether this play has a reminder. Its timer is not started.
  void Enable();

  void StartReminder();
  void StopReminder();
  void ReminderWrongClick();
  void ReminderWrongClickReset() { wrong_clicks_ = 0; }

 private:
  Object catcher() const { return Find("obj_int_toolspanel_transparent"); }
  Object timer() const { return Find("tmr_int_toolspanel_tool_reminder"); }
  void ShowArrow();
  void HideArrow() const;
  void OnPressAnywhere();

  Seconds idle_time_ = 0;
  int wrong_click_limit_ = 0;
  int level_limit_ = 0;
  bool enabled_ = false;
  int wrong_clicks_ = 0;
};

}  // namespace curio::scenes
