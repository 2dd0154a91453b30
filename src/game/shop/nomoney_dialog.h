#pragma once

#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/shop.h"
#include "game/shop/bank_lots.h"
#include "game/shop/lot_cell.h"
#include "game/shop/purchase_wait.h"
#include "game/ui/dialog_window.h"

namespace curio::shop {

// Stands in when the player lacks coins or diamonds: offers at most two lots of the bank that each cover what is
// missing, and buys the one tapped from the store. Opens by itself on the core's "Event_Logic_NotEnoughItem", never
// through the window queue, and fires "int_dialog_nomoney:close" at the end of every close, bought or not.
class NomoneyDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void OnNotEnoughItem(const Value& shortfall);
  void DialogNomoneySubscribeShow(const Value& shortfall);
  void DialogNomoneyShow(const std::string& currency, int missing);
  void Show(const std::string& currency, int missing);
  void HideOlderForm();
  // The lots that cover `missing`, best first; the biggest alone when none does.
  std::vector<BankLotInfo> ChooseLots(const std::string& currency, int missing) const;
  void CreateCell(const BankLotInfo& lot, int number, bool alone);
  void StyleFirstCaption(const std::string& cell) const;
  void Buy(const BankLotInfo& lot);
  void OnPurchaseAnswer(bool result);
  void DialogNomoneyHide();
  void DeleteCells();

  DialogWindow window_{context(), "int_dialog_nomoney"};
  BankLots lots_{context()};
  PurchaseWait wait_{context(), "int_dialog_nomoney", PurchaseWait::AfterTimeOut::kStopListening};
  LotCell cell_{context(), "int_dialog_nomoney_default", LotCell::Caption::kAbove};
  std::vector<std::string> hubs_;
};

}  // namespace curio::shop
