#pragma once

#include <string>
#include <vector>

#include "game/database/achievement_queries.h"
#include "game/logic/access.h"
#include "game/ports/screens.h"

namespace curio::content {

// The player's card, "int_player": level, name and likeness, with the button that opens the avatar picker, and the
// achievements by chapter, either all of them or those with a stage reached.
class PlayerScreen : public GameModule, public ScreenModule, public PlayerScreenPort {
 public:
  using GameModule::GameModule;

  void Init() override;
  void ExitTap() override;
  void AvatarChangeAvatar(const std::string& avatar) override;
  void AchievementsUpdate() override;

 private:
  enum class Tab { kAll = 1, kEarned = 2 };

  void Opened();
  void Closed();
  void ShowPlayer();
  void ShowAvatar(const std::string& avatar);
  void SelectTab(Tab tab);
  void SelectChapter(const std::string& chapter);
  void AddRow(const AchievementInfo& achievement, int number);

  bool opened_ = false;
  Tab tab_ = Tab::kAll;
  std::string chapter_;
  int rows_ = 0;
};

}  // namespace curio::content
