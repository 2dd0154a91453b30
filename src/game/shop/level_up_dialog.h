#pragma once

#include "game/logic/access.h"
#include "game/ports/shop.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/reward_row.h"

namespace curio::shop {

// Congratulates the player on a new level and lists what came with it. The core has credited the rewards already.
// Each level gained gets a window of its own, and each close fires "dialog_levelup:hide".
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
  RewardRow rewards_{context(), "int_dialog_levelup_reward", "obj_int_dialog_levelup_default_reward"};
};

}  // namespace curio::shop
