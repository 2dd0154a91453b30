#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/ui/access.h"

namespace curio::quests {

// What a task row of the daily and the generated quest dialogs shows, once its type has been read.
struct TaskRowLook {
  std::string icon = {};
  bool plate = false;               // the back behind the icon
  std::optional<Action> find = {};  // the way to where the task is done; none for a row without a find button
};

struct TaskRowState {
  std::string text;  // finished, coloured
  int count = 0;
  int need = 1;
  bool completed = false;
  bool locked = false;
};

// The rows "obj_<dialog>_mid_task_<t>" of those two dialogs and the giver's column beside them, which they lay out
// alike. Rows count from 1.
class TaskRowView : public UiComponent {
 public:
  static constexpr std::size_t kRowCount = 3;

  TaskRowView(Context& context, std::string dialog) : UiComponent(context), dialog_(std::move(dialog)) {}

  // Takes the icon away and hides its back; detaches the row when it is not `used`.
  void Reset(std::size_t row, bool used) const;
  // `on_find` is handed the row's way when its find button is tapped.
  void Fill(std::size_t row, const TaskRowLook& look, const TaskRowState& state,
            const Callback<void(Action)>& on_find) const;

  // Sizes the giver's column to its picture.
  void ArrangeGiver() const;

  Object Part(std::string_view prefix, std::size_t row, std::string_view part = {}) const;

 private:
  std::string dialog_;
};

}  // namespace curio::quests
