#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/logic/access.h"
#include "game/logic/startup/achievement_repairs.h"
#include "game/ports/quest_records.h"

namespace curio {

// Mends saves that earlier versions or changes of content have left stuck. Nothing records that a repair has run: each
// tests the save at every boot, and does nothing unless the content has all the quests that it names.
class SaveRepairs : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void initHotFixes();
  AchievementRepairs& achievements() { return achievements_; }

 private:
  // A player is held at `level` while all these quests are started, the last of them last.
  struct LevelLock {
    std::vector<std::string_view> quests;
    int level;
  };

  std::optional<QuestState> StateOf(std::string_view quest);
  bool IsBetween(std::string_view completed_quest, std::string_view open_quest);
  void WithholdGeneratedQuest(std::string_view quest);
  void LiftLevel(const LevelLock& lock);

  void CheckGeneratedQuests();
  void CheckWitch2_181Quests();
  void Check_chr_Wisedragon_for_qst_Fairycat1_14_Quest();
  void CheckGenQstXwomanold1Quests();
  void CheckExperienceQuestWisedragon1_108();
  void CheckStateMTG();
  void CheckExperienceQuestLydia_13();
  void CheckCurrentQuestsGuide_285();
  void CheckCastleChallengesQuests();

  AchievementRepairs achievements_{context()};
};

}  // namespace curio
