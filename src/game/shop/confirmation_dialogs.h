#pragma once

#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/shop.h"
#include "game/shop/accept_button.h"
#include "game/shop/balance_row.h"
#include "game/ui/dialog_window.h"

namespace curio::shop {

// What tells the two pay-to-confirm dialogs apart.
struct ConfirmationLook {
  std::string dialog;
  std::vector<BalanceRow::Balance> balances;
  BalanceRow::Writing writing;
  std::vector<std::string> currencies;  // that have an icon on the accept button
  std::string accept_caption;
};

// A small dialog that asks the player to pay before something is bought. It charges nothing: a button with the
// caller's action runs that alone and leaves the dialog open; one without closes it.
class ConfirmationDialog : public GameModule {
 public:
  ConfirmationDialog(Context& context, const ConfirmationLook& look);

  void Init() override;

 protected:
  // An absent action closes the dialog.
  void Open(Action fill, Action accept, Action reject);
  // What the hide operation, a button without an action and the back key do.
  virtual void Hide() { Close(); }
  // Asks the window stack, whatever the state.
  void Close();
  void Fill(const ItemPrice& price, bool buy_look) const;
  const DialogWindow& window() const { return window_; }

 private:
  void OnShow(Action accept, Action reject);

  DialogWindow window_;
  BalanceRow balance_;
  AcceptButton accept_button_;
  std::string accept_caption_;
};

// "int_dialog_buy_slotitem": buying an item of the content at its price, for a screen of the player's room. That room's
// tutorial waits for "interface:window_showed" with this window and takes over the accept button for a while.
class BuySlotItemDialog : public ConfirmationDialog {
 public:
  explicit BuySlotItemDialog(Context& context);

  void Init() override;

 private:
  void Show(const std::string& item, Action accept, Action reject);
  void Hide() override;

  bool shown_ = false;
};

// "int_dialog_chest_unlock": paying a given price to open a chest.
class ChestUnlockDialog : public ConfirmationDialog {
 public:
  explicit ChestUnlockDialog(Context& context);

  void Init() override;
};

}  // namespace curio::shop
