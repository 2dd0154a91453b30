#pragma once

#include <optional>
#include <string>

#include "game/logic/access.h"
#include "game/ui/dialog_window.h"

namespace curio::social {

// Buys an item that the player is to send to a friend: for diamonds, or, where the feature allows and the item is not
// a seasonal one, for coins at the diamond price times the setting "diamond2coin_multiplier". After a purchase the
// opener's accept action runs, and the dialog stays open unless that closes it.
class SendItemDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void Fill(const std::string& item, Action reject);
  bool MayPayInCoins(const std::string& item) const;
  void Purchase(const std::string& currency);
  void OnStatsChanged(const Value& stats);
  void UpdateBalance();
  double FitPriceButton(std::string_view currency, int price);
  void Close();

  DialogWindow window_{context(), "int_dialog_send_item"};
  bool shown_ = false;
  std::string item_;
  Action accept_;
  std::optional<int> coins_;
  std::optional<int> diamonds_;
};

}  // namespace curio::social
