#pragma once

#include <optional>

#include "game/logic/access.h"
#include "game/ports/shop.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/reward_row.h"

namespace curio::shop {

// Congratulates the player on a new level and lists what came with it. The core has credited the rewards already.
// Each level gained gets a window of its own, and each close fires "dialog_levelup:hide" and tells the core that the
// level has been seen: a level whose window the player never closed, as in a game ended meanwhile, comes again at the
// next start.
class LevelUpDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void OnPlayerLevelUp(const Value& params);
  void DialogLevelUpShow(const LevelUp& level_up);
  void Show(const LevelUp& level_up);
  void Hide();
  void UsePlainTube();

  DialogWindow window_{context(), "int_dialog_levelup"};
  std::optional<int> shown_;  // the level of the window that stands
  RewardRow rewards_{context(), "int_dialog_levelup_reward", "obj_int_dialog_levelup_default_reward"};
};

}  // namespace curio::shop
