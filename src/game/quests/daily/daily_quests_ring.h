#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/logic/access.h"
#include "game/ports/quest_records.h"
#include "game/quests/panel/quest_mark.h"

namespace curio::quests {

// The control "int_daily_quests": the day's chain at a glance. A sector a quest, lit as each is done, the current
// quest's icon, a mark that announces news, and the time left. A finished chain shows its chest, which a tap takes;
// any other tap opens the daily quest dialog. Below the unlock level it shows a lock.
class DailyQuestsRing : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  // The saved record with the name of its quest added, as the dialog takes it.
  Value ReadQuest() const;
  Value ChainOf(const Value& quest) const;

  void Show();
  void Hide();
  void DecideLock();
  void Build();
  void BuildSectors(int count);
  void ShowProgress();
  // False when the current quest's news was told already; true, and remembered, the first time.
  bool FirstAnnouncement();
  void ShowMark(QuestState state);

  void StartCountdown();
  void UpdateCountdown(bool instant);
  void StopCountdown();

  void Tap();
  void ShowChest();
  void TakeChest();

  void OnQuestAvailable();
  void OnTaskCompleted(const Value& params);
  void OnQuestCompleted();
  void OnLevelUp(const Value& params);

  Object Root() const;
  QuestMark mark() const;
  bool IsLocked() const { return need_level_ > player_level_; }

  struct CountdownCache {
    int days = 1;
    Value quest;
  };

  int need_level_ = 0;
  int player_level_ = 0;
  Value chains_;
  int sector_count_ = 3;
  bool locked_ = true;
  bool built_ = false;
  bool reward_waiting_ = false;
  bool watching_dialog_ = false;
  std::string quest_name_;
  std::string sector_hub_;  // of the last build
  std::optional<std::map<std::string, bool>> progress_raised_;
  std::optional<CountdownCache> countdown_;
  std::optional<Seconds> last_remaining_;
};

}  // namespace curio::quests
