#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/puzzles.h"
#include "game/puzzles/reward_chooser.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/corner_close_button.h"

namespace curio::puzzles {

// Before a whole puzzle is played, the player sets its five rewards: two that the game fixes and three chosen from
// the list below them. The next button starts the play; the close button goes back to the picture gallery. The
// rewards of a recent play stay out of the choice while its puzzle rests.
class RewardSettingsDialog : public GameModule, public PuzzleRewardSettingsPort {
 public:
  using GameModule::GameModule;

  void Init() override;
  void Show(const std::string& puzzle) override;
  void Hide() override;
  void ExitTap() override;
  std::optional<std::vector<PuzzleReward>> GetSelectedItems() const override { return last_rewards_; }
  bool IsFilterEditing() const override { return chooser_.IsFilterEditing(); }

 private:
  void ReadCooldownExclusions();
  void Fill();
  void BuildSlots();
  void FillSlots();
  void Reward_SetSectorItem(const std::string& item);
  void Reward_Remove(const std::string& item);
  bool Reward_IsSelected(const std::string& item) const;
  bool IsFilledRewards() const;
  void RedrawChoosableSlots();
  void ShowCount(int slot) const;
  void ShowBox(std::string_view topic);
  void ShowItem(const std::string& item);
  void NextTap();
  void Close();

  DialogWindow window_{context(), "int_dialog_puzzle_settings_reward"};
  CornerCloseButton close_button_{context(), "obj_int_dialog_puzzle_settings_reward_close",
                                  "int_dialog_puzzle_settings_reward"};
  RewardChooser chooser_{context(),
                         {.put = [this](const std::string& item) { Reward_SetSectorItem(item); },
                          .holds = [this](const std::string& item) { return Reward_IsSelected(item); },
                          .are_full = [this] { return IsFilledRewards(); }}};
  std::string puzzle_;
  std::vector<Value> table_;
  std::vector<PuzzleReward> slots_;
  int current_slot_ = 0;  // from 1; 0 while the slots are not built
  bool slots_built_ = false;
  std::optional<std::vector<PuzzleReward>> last_rewards_;
};

}  // namespace curio::puzzles
