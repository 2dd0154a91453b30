#pragma once

#include <optional>
#include <string>

#include "game/events/monthly/monthly_task_data.h"
#include "game/logic/access.h"
#include "game/runtime/event_bus.h"

namespace curio::events {

// The three rewards of the monthly tasks, after tasks 10, 20 and 30, with the programme's progress bar. A reward row
// shows what the task will give, a button to collect it once the task is done, or a mark that it is the player's; the
// last one can be swapped for another avatar while that feature is on.
class MonthlyRewards : public GameComponent {
 public:
  static constexpr double kBarWidth = 664;

  MonthlyRewards(Context& context, MonthlyTaskData& data) : GameComponent(context), data_(data) {}

  // `collected` closes the dialog; `edit` opens the avatar chooser with the task's reward.
  void Init(Action collected, Callback<void(const std::string& reward)> edit);

  void RewardList_TryCreateReward(int task);
  void RewardList_Delete();
  void SetNewReward(const std::string& item);

  void ProgressBar_Update(int progress, int tasks) const;
  void ProgressBar_SliderUpdate(int progress, int tasks, int stage) const;
  void ProgressBar_MarkersSet() const;

 private:
  struct Edit {
    int row;
    std::string task;
  };

  std::string Part(std::string_view prefix, std::string_view part, int row) const;
  void RewardList_GetRewardClick(int task);
  void RewardEdit(int row);
  void RewardResetDefault(const std::string& task, int row);
  void DrawIcon(int row, const std::string& item) const;
  void SetEditButton(int row, bool received, bool collectable);
  void ActivateEdit(int row);

  MonthlyTaskData& data_;
  Action collected_;
  Callback<void(const std::string& reward)> edit_;
  int rows_ = 0;
  std::optional<Edit> edit_row_;
};

}  // namespace curio::events
