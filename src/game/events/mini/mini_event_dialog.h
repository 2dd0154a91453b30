#pragma once

#include <optional>
#include <string>

#include "game/logic/access.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/event_countdown.h"

namespace curio::events {

// "int_dialog_minievent": the running mini event, with the player's three stages on one bar, the goal that all share
// on another and the countdown to its end; or the last finished event, with its shared goal and its participants. It
// waits in the window queue and shows the records as they were when it opened.
class MiniEventDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

  // The frame of the task icon for a task type; an absent one is "MET_CollectItem".
  static std::optional<int> GetIconFrame(std::optional<std::string> task_type);

 private:
  enum class BarKind { kPersonal, kGlobal, kOld };

  void Show(bool is_old_event);
  void Hide();
  void ActiveEvent_Show();
  void OldEvent_Show();
  void EventInfo_Show(const Value& task) const;
  // Answers whether the bar is complete.
  bool ProgressBar_Update(BarKind kind, double current, double need, const Value& additional = {}) const;
  void Reward_PersonalUpdate(const Value& rewards, double count, const double (&needs)[3]) const;
  void Reward_GlobalUpdate(const Value& rewards, double count, double need) const;
  void ShowSlot(const std::string& slot, const Value& entry) const;
  double BarWidth(BarKind kind) const;

  DialogWindow window_{context(), "int_dialog_minievent"};
  EventCountdown countdown_{context(),
                            {.clock = "obj_int_dialog_minievent_mid_timer",
                             .days = "obj_int_dialog_minievent_mid_timer_days",
                             .days_lead = "txt_int_dialog_minievent_mid_timer_1",
                             .days_last = "txt_int_dialog_minievent_mid_timer_2",
                             .timer = "tmr_int_dialog_minievent_mid_timer",
                             .placement = {.x = 0, .y = 0, .scale = 0.9},
                             .last_second = 0}};
  bool shown_ = false;
  Value running_;
};

}  // namespace curio::events
