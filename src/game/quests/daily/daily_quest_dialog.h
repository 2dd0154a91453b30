#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/logic/access.h"
#include "game/quests/dialog/task_row_view.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio {
struct DailyQuestInfo;
struct QuestTaskInfo;
struct ItemCount;
}  // namespace curio

namespace curio::quests {

// The window of the current daily quest: its giver, its tasks with their find buttons and its rewards. Its bottom
// button accepts an offered quest and hands in a finished one; the core does the rest, and the ring follows its events.
//
// It fires "interface:daily_quest_show" at each build and "interface:daily_quest_hide" at each close.
class DailyQuestDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  enum class Closing { kPlain, kConfirming };

  void Build(const Value* quest);
  // The wording of a quest that is offered or under way, with the bottom button's caption.
  void ShowAsOpen(const std::string& quest, std::string_view label);
  void ShowAsReady(const std::string& quest);
  void FormSections(const DailyQuestInfo& quest);
  void ShowGiver(const DailyQuestInfo& quest);
  // Answers whether an item task falls short of what it needs.
  bool ShowTasks(const DailyQuestInfo& quest);
  TaskRowLook LookOf(QuestTaskInfo& task, const std::string& quest, TaskRowState& state, bool& item_short);
  TaskRowLook ItemLook(const QuestTaskInfo& task, TaskRowState& state, bool& item_short);
  TaskRowLook PlaceLook(const QuestTaskInfo& task, const std::string& text_id, TaskRowState& state);
  std::string SavedTarget(const std::string& task) const;
  std::string GhostIcon(const std::string& group);
  // Answers the height of its section; nothing when there is no reward.
  std::optional<double> ShowRewards(const std::vector<ItemCount>& rewards);
  void ShowRest();
  void StartFireworks();
  void StopFireworks();

  void Rebuild() { Build(nullptr); }
  void RefreshSoon();
  void Hide(Closing closing);
  void Close(Closing closing);

  DialogWindow window_{context(), "int_dialog_daily_quest"};
  TaskRowView rows_{context(), "int_dialog_daily_quest"};
  ScrollList items_{context(), "int_dialog_daily_quest_mid_reward_items"};
  std::string quest_name_;
  std::string held_state_;
  Action after_close_;
};

}  // namespace curio::quests
