#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/puzzles.h"
#include "game/puzzles/puzzle_end_stage.h"
#include "game/ui/dialog_window.h"

namespace curio::puzzles {

// Pays out the rewards of a finished puzzle. The first is won at once; each further one is staked in a guessing game,
// where the boy hides it in one hand. Collecting, which every way out does, also leaves the puzzle screen, and the
// rewards won are remembered for the puzzle, so that its next play does not offer them while it rests.
class PuzzleEndDialog : public GameModule, public PuzzleEndPort {
 public:
  using GameModule::GameModule;

  void Init() override;
  void Show(std::optional<PuzzleEndParams> params) override;
  void Hide() override;
  void ExitTap() override { stage_.ExitBox(); }

 private:
  // The result of one guess.
  struct GuessOutcome {
    std::string user_select;
    std::string model_action;
    int reward_idx = 0;
    int free_try = 0;
    int price_try = 0;
    bool win = false;
  };

  void Open(const std::optional<PuzzleEndParams>& params);
  void SetItems();
  void AddNextReward();
  void ShowLightRewards();
  void ClickBtnNext();
  void SelectionIsMade(const std::string& hand);
  GuessOutcome SelectionCheck(const std::string& hand);
  void AfterGuess(const GuessOutcome& outcome);
  std::string GetNameItemReward(int reward) const;
  void Collect();
  void ClickBtnGet();
  void SetInputWindow(bool input_on) { stage_.BoyLockDuringAnimation(input_on); }
  void ShowInfo();

  DialogWindow window_{context(), "int_dialog_puzzle_end"};
  PuzzleEndStage stage_{
      context(), {.close = [this] { Hide(); }, .show_info = [this] { ShowInfo(); }, .exit = [this] { ExitTap(); }}};
  std::vector<PuzzleReward> list_items_;
  std::vector<PuzzleReward> list_rewards_;
  std::optional<std::string> puzzle_name_;
  bool is_show_info_ = false;
  bool open_ = false;
};

}  // namespace curio::puzzles
