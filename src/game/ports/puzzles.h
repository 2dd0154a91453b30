#pragma once

#include <string>

namespace curio {

// The module "int_dialog_puzzle_settings_reward", where the rewards of a play are chosen.
class PuzzleRewardSettingsPort {
 public:
  virtual ~PuzzleRewardSettingsPort() = default;
  virtual void Show(const std::string& puzzle) = 0;
};

}  // namespace curio
