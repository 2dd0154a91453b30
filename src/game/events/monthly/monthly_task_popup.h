#pragma once

#include <string>

#include "game/events/monthly/monthly_task_data.h"
#include "game/logic/access.h"

namespace curio::events {

// The popup beside a tapped cell of the monthly tasks: the task's icon and text and, by where it stands, its progress,
// that it is done, or that it cannot be done yet, with a countdown for a task whose day has not come. In a developer
// run the current task's popup can finish the task or count it up.
class MonthlyTaskPopup : public GameComponent {
 public:
  static constexpr Seconds kFadeTime = 0.2;

  MonthlyTaskPopup(Context& context, MonthlyTaskData& data) : GameComponent(context), data_(data) {}

  // `rebuild` shows the grid anew after a developer button.
  void Init(Action rebuild);
  void PopupInfo_Show(const std::string& cell, int task);
  void PopupInfo_Hide(bool with_fade);

  // The text of a task, with its arguments.
  static std::string PopupInfo_GetText(const Value& task, std::vector<Value>& params);

 private:
  enum class Side { kRight, kLeft };
  enum class Kind { kCompleted, kProgress, kAhead };

  Kind PopupInfo_SetType(int task) const;
  void ApplyKind(Kind kind) const;
  void PopupInfo_SetPosAndSide(const std::string& cell);
  void PopupInfo_SetInfo(int task, Kind kind);
  void PopupInfo_SetProgressBar(int current, int needed) const;
  void ShowCheats(bool shown) const;
  void Cheat(std::string_view request);

  void PopupInfo_TimerShow(int task);
  void HourTick(bool instant);
  void PopupInfo_TimerHide();

  MonthlyTaskData& data_;
  Action rebuild_;
  Side side_ = Side::kRight;
  bool countdown_shown_ = false;
  bool widget_built_ = false;
};

}  // namespace curio::events
