#pragma once

#include <string>
#include <utility>

#include "game/logic/access.h"

namespace curio::boxes {

// The player's coins and diamonds, side by side in the section "price" of a dialog (layout template "balance").
class BalanceRow : public GameComponent {
 public:
  BalanceRow(Context& context, std::string dialog) : GameComponent(context), dialog_(std::move(dialog)) {}

  void ShowCurrent();
  // The counts follow every change in between. One unsubscription ends any number of subscriptions.
  void SubscribeUpdateStats();
  void UnsubscribeUpdateStats();

 private:
  // A count that `stats` does not carry stays as it is.
  void UpdateStats(const Value& stats);

  std::string dialog_;
};

}  // namespace curio::boxes
