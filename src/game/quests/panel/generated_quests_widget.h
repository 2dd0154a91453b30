#pragma once

#include "game/logic/access.h"
#include "game/ports/quest_records.h"
#include "game/quests/panel/quest_mark.h"

namespace curio::quests {

// The control "int_generation_quests": an icon for the player's generated quest, which it accepts without asking. The
// game level shows such quests in the quests panel instead; a level that wants the widget adds it like any control.
class GeneratedQuestsWidget : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void Show();
  void Hide();
  void Click();

  void StartQuest();
  void OnLevelUp(const Value& params);
  void CheckLock();
  void CheckReward();
  void ShowMark(QuestState state);
  QuestState CurrentState() const;
  QuestMark mark() const;

  struct State {
    int player_level = 0;
    int unlock_level = 0;
    bool locked = true;
    bool created = false;  // a quest was started through the widget
    bool reward_pending = false;
    bool hidden = false;
    bool watching_dialog = false;
  };
  State state_;
};

}  // namespace curio::quests
