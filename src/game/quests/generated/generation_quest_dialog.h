#pragma once

#include <string>

#include "game/logic/access.h"
#include "game/ports/quest_records.h"
#include "game/quests/dialog/task_row_view.h"
#include "game/ui/dialog_window.h"

namespace curio {
struct GeneratedQuestInfo;
}

namespace curio::quests {

// The window of the player's current generated quest: up to three tasks with their find buttons, and its coins and
// room keys. Its bottom button accepts the quest on offer, collects the reward of a finished one, or just closes.
//
// It fires "interface:quest_show" at each fill and "interface:generation_quest_hide" once it has closed.
class GenerationQuestDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  enum class Closing { kPlain, kConfirming };

  void Fill();
  // Answers whether a row counts items, so that the dialog must follow their changes.
  bool ShowTasks(const GeneratedQuestInfo& quest);
  TaskRowLook LookOf(const QuestTaskInfo& task, std::optional<std::string>& argument);
  std::optional<std::string> DrawZone();
  bool ShowRewards(const GeneratedQuestInfo& quest);
  void Dress();

  void RefillSoon();
  void Hide(Closing closing);
  void Close(Closing closing);

  DialogWindow window_{context(), "int_dialog_generation_quest"};
  TaskRowView rows_{context(), "int_dialog_generation_quest"};
  QuestState state_ = QuestState::kNotAvailable;
  std::string name_;
  Action after_close_;
};

}  // namespace curio::quests
