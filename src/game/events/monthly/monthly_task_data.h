#pragma once

#include <string>
#include <vector>

#include "base/value.h"
#include "game/logic/access.h"

namespace curio::events {

// What the monthly tasks dialog knows of the player's programme: a copy of "player/monthly_quest", read afresh at each
// opening and each change, with the icons of the programme's task templates. Tasks are numbered from 1.
class MonthlyTaskData : public GameComponent {
 public:
  static constexpr int kDays = 30;
  static constexpr Seconds kLength = kDays * 86400;

  using GameComponent::GameComponent;

  void QuestData_Init();
  // From the programme's start; at each opening only.
  void ComputeEndTime();

  bool HasProgramme() const { return state_ != "no_quest"; }
  const std::string& state() const { return state_; }
  bool IsTaskComplete() const { return state_ == "MQS_TaskComplete"; }
  std::string name() const { return held_["name"].Text(); }
  int TaskCount() const { return static_cast<int>(tasks_.size()); }
  // Nothing past the end of the list.
  const Value& Task(int number) const;
  // The task number of `current_task`.
  int Current() const { return held_["current_task"].Int() + 1; }
  // The clip that shows the icon of task `number`; empty when its template does not match it.
  std::string IconOf(int number) const;
  // Whether task `number` is done, by its place against the current task.
  bool IsDone(int number) const { return number < Current() || (number == Current() && IsTaskComplete()); }

  Seconds TimeLeft() const;
  // 1 in the programme's first 86400 seconds, 30 in its last.
  int Day() const;
  bool IsLocked(int number) const { return number > Day(); }

  // The dialog's copy of a task follows a reward that the player has chosen.
  void SetReward(int number, const std::string& reward);

 private:
  struct TemplatePair {
    int idx;
    std::string name;
    std::string icon_res;
  };

  Value held_;
  std::string state_ = "no_quest";
  std::vector<Value> tasks_;
  std::vector<TemplatePair> pairs_;
  Seconds end_time_ = 0;
};

}  // namespace curio::events
