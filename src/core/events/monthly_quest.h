#pragma once

#include <optional>
#include <string_view>

#include "core/concern.h"
#include "engine/clock.h"

namespace curio::core {

struct Deed;

// The monthly programmes of "monthly_quest": thirty tasks, one a day from the programme's `date_start`, with a reward
// after tasks 10, 20 and 30. The pack's programmes follow one another thirty days apart and come round again: the core
// deals them as a server would, moved on by whole rounds so that one of them has begun within the last thirty days.
//
// The player's single record "player/monthly_quest" is {name, state, current_task (from 0), tasks}; a task is {name,
// type, need_count, count, target, time} and, after tasks 10, 20 and 30, {reward, reward_recieved}. The state is
// "MQS_Started", "MQS_StartedProgress" once the current task has a count, and "MQS_TaskComplete" once it is done and
// the next one's day has not come. Without a running programme there is no record. Each change is written, then sent
// as "Event_MonthlyQuest_StateChanged" {state}.
class MonthlyQuest : public Concern {
 public:
  static constexpr int kTasks = 30;

  using Concern::Concern;

  void Connect() override;
  void Start() override;
  void Tick(double seconds) override;

 private:
  struct Programme {
    Value record;
    Timestamp start = 0;
  };

  void ServeProgrammes();
  std::optional<Programme> Running() const;
  // Deals this month's programme, ends a finished one and lets the next day's task come.
  void Renew();
  void Deal(const Programme& programme);
  int DayOf(const Programme& programme) const;

  Value Held() const;
  void Write(const Value& held);
  // None completes the task.
  void Count(std::optional<int> amount);
  // Moves on to the next task when its day has come.
  void Advance(Value& held) const;

  void OnDeed(const Deed& deed);
  Value OnGetReward(const Value& params);
  Value OnCheatComplete();
  Value OnCheatIncrease();

  Timestamp due_ = 0;  // when Renew has something to do
};

}  // namespace curio::core
