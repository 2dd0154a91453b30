#pragma once

#include <string>
#include <vector>

#include "game/logic/access.h"

namespace curio::shop {

// The player's balances side by side in a dialog, each group an icon and a count (layout template "amount"). A group is
// named "<prefix>gold", "<prefix>diamonds" or "<prefix>essence".
class BalanceRow : public GameComponent {
 public:
  enum class Balance { kCoins, kDiamonds, kEssence };
  // How a count reaches its text: as the whole text, or as the first argument of the display string it has.
  enum class Writing { kText, kArgument };

  BalanceRow(Context& context, std::string prefix, std::vector<Balance> balances, Writing writing = Writing::kText);

  // A balance that the player has never held is shown as 0.
  void ShowCurrent();
  // From the show to the end of the close: each stats event rewrites the balances that it carries, and only those.
  void Follow();
  void StopFollowing();

 private:
  void OnStatsChanged(const Value& stats);
  double Write(Balance balance, int count) const;
  std::string GroupOf(Balance balance) const;

  std::string prefix_;
  std::vector<Balance> balances_;
  Writing writing_;
};

}  // namespace curio::shop
