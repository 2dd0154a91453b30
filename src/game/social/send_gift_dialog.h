#pragma once

#include "game/logic/access.h"
#include "game/ports/item_price.h"
#include "game/ui/dialog_window.h"

namespace curio::social {

// Asks the player to confirm a gift to a friend at its price, and shows how many gifts the player has. It sends
// nothing itself: its price button runs the opener's accept action, which closes it when the opener wants.
class SendGiftDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void Fill(const ItemPrice& price, Action accept, Action reject);
  void UpdateGifts();
  void OnStatsChanged() { UpdateGifts(); }
  void Close();

  DialogWindow window_{context(), "int_dialog_send_gift"};
};

}  // namespace curio::social
