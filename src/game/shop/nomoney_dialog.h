#pragma once

#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/shop.h"
#include "game/shop/bank_lots.h"
#include "game/shop/cell_pattern.h"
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
  CellPattern cell_{context(),
                    "int_dialog_nomoney_default",
                    {
                        {"obj", "hub", ""},
                        {"grd", "back", "obj_hub"},
                        {"grd", "header", "obj_hub"},
                        {"spr", "item_icon", "obj_hub"},
                        {"spr", "currency_icon", "obj_hub"},
                        {"txt", "header", "obj_hub"},
                        {"obj", "header_lot", "obj_hub"},
                        {"grd", "header_lot", "obj_header_lot"},
                        {"grd", "header_lot_bg", "obj_header_lot"},
                        {"txt", "header_lot", "obj_header_lot"},
                        {"grd", "new_offer", "obj_hub"},
                        {"btn", "button_buy", "obj_hub", "obj"},
                        {"grd", "button_buy_bg", "obj_button_buy"},
                        {"spr", "button_buy_focus", "obj_button_buy"},
                        {"txt", "button_buy", "obj_button_buy"},
                        {"obj", "sale", "obj_hub"},
                        {"spr", "sale_bg", "obj_sale"},
                        {"spr", "sale_icon", "obj_sale"},
                        {"spr", "sale_line", "obj_sale"},
                        {"txt", "sale", "obj_sale"},
                        {"obj", "popular", "obj_hub"},
                        {"spr", "popular_bg", "obj_popular"},
                        {"txt", "popular", "obj_popular"},
                        {"obj", "best", "obj_hub"},
                        {"spr", "best_bg", "obj_best"},
                        {"txt", "best", "obj_best"},
                        {"spr", "hub_focus", "obj_hub"},
                    }};
  std::vector<std::string> hubs_;
};

}  // namespace curio::shop
