#pragma once

#include <optional>
#include <string>

#include "game/hud/panel_button.h"
#include "game/ports/updatable.h"

namespace curio::hud {

// "int_button_monthly_tasks": opens the monthly tasks. While a monthly quest runs it glows each day until it is tapped.
class MonthlyTasksButton : public PanelButton, public Updatable {
 public:
  using PanelButton::PanelButton;

  void Init() override;
  void Show() override;
  // Both take effect a frame later, when the core has stored the quest's new state.
  void Update() override { Update(std::nullopt); }
  void Update(std::optional<std::string> quest_state);

 private:
  void Evaluate(std::string_view quest_state);
  std::string StoredQuestState() const;
  int Today() const;
  void Tap();

  int unlock_level_ = 0;
};

}  // namespace curio::hud
