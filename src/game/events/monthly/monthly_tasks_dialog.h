#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/events/monthly/monthly_rewards.h"
#include "game/events/monthly/monthly_task_data.h"
#include "game/events/monthly/monthly_task_popup.h"
#include "game/events/notice_box.h"
#include "game/logic/access.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/event_countdown.h"

namespace curio::events {

// "int_dialog_monthly_tasks": this month's thirty tasks in a grid, the rewards after tasks 10, 20 and 30 with the
// progress bar, and the countdown to the programme's end. It waits in the window queue, and redraws itself at each
// change that the core reports.
//
// Each grid show fires "interface:monthly_tasks_show" before it builds the cells, and the close fires
// "interface:dialog_monthly_tasks_closed" in the current room.
class MonthlyTasksDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

  // The avatar that the player has chosen for the reward being edited, or the default one.
  void SetNewReward(const std::string& item) { rewards_.SetNewReward(item); }

 private:
  void Open();
  void Hide();
  void Close();
  void OnStateChanged();

  void QuestList_Show();
  void QuestList_Create();
  void QuestList_Update();
  void QuestList_NoQuestShow();
  bool MonthlyTasksHasRewardToGet();
  std::string Cell(int task) const;

  DialogWindow window_{context(), "int_dialog_monthly_tasks"};
  MonthlyTaskData data_{context()};
  MonthlyTaskPopup popup_{context(), data_};
  MonthlyRewards rewards_{context(), data_};
  NoticeBox notice_{context()};
  EventCountdown countdown_{context(),
                            {.clock = "obj_int_dialog_monthly_tasks_mid_timer",
                             .days = "obj_int_dialog_monthly_tasks_mid_timer_days",
                             .days_lead = "txt_int_dialog_monthly_tasks_timer_1",
                             .days_last = "txt_int_dialog_monthly_tasks_timer_2",
                             .timer = "tmr_int_dialog_monthly_tasks_mid_timer",
                             .placement = {.x = -7, .y = 0, .scale = 0.8},
                             .last_second = 1}};

  bool shown_ = false;
  bool grid_shown_ = false;
  bool grid_built_ = false;
  std::optional<std::string> first_locked_;
  std::vector<std::string> cells_;
};

}  // namespace curio::events
