#pragma once

#include <string>

#include "game/logic/access.h"
#include "game/quests/dialog/quest_sheet.h"
#include "game/quests/dialog/reward_block.h"
#include "game/quests/dialog/task_rows.h"
#include "game/ui/dialog_window.h"

namespace curio::quests {

// The window in which a quest is read. Closing it is how the player accepts a quest and, at its giver, hands it in.
//
// It fires "interface:quest_show" and "interface:quest_hide" with the quest's name.
class QuestDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

  // Whether any character's quest gives the item as a reward.
  bool IsRewardCharacter(const std::string& item) const;

 private:
  enum class Closing { kPlain, kConfirming };

  void DialogQuestShow(const std::string& quest, bool is_char);
  void Show(const std::string& quest, bool is_char);
  void ShowGiver();
  // The story and the bottom button.
  void ShowStory();
  void Arrange();
  void StartFirework();

  void Update();
  void UpdateTask();

  // What leaving by the cross or the back key means: the raven takes no refusal.
  Closing Dismissal() const;
  void Hide(Closing closing);
  void Close(Closing closing);
  void NotifyCore(Closing closing);
  bool IsHandingIn() const { return is_char_ && quest_.state == QuestState::kReadyToComplete; }

  DialogWindow window_{context(), "int_dialog_quest"};
  TaskRows rows_{context()};
  RewardBlock reward_{context()};
  QuestSheet quest_;  // the one shown last
  bool is_char_ = false;
  bool became_ready_ = false;  // while it was open
  Action close_additional_;
};

}  // namespace curio::quests
