#pragma once

#include <set>
#include <string_view>

#include "game/logic/access.h"
#include "game/quests/notices/notice_slide.h"

namespace curio::quests {

// The control "int_panel_monthly_tasks": announces a new monthly programme, progress in it and its milestone rewards,
// and records those steps among the player's completed quests. While frozen it keeps the last notice for later.
class MonthlyTasksNotice : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void Handle_Event_MonthlyQuest_StateChanged(const Value& params);
  void WriteStateMQ(std::string_view state, const Value& programme);
  bool IsRewardUnlock(std::string_view state, const Value& programme);

  void Show();
  void Click();
  void Freeze();
  void UnFreeze();

  NoticeSlide slide_{context(), "int_panel_monthly_tasks"};
  bool frozen_ = false;
  bool pending_ = false;
  std::set<int> announced_;  // the tasks, from 1, at which a reward was announced
};

}  // namespace curio::quests
