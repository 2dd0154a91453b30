#pragma once

#include <optional>
#include <string>

#include "game/logic/access.h"
#include "game/ports/shop.h"
#include "game/shop/bank_lots.h"
#include "game/shop/cell_pattern.h"
#include "game/shop/purchase_wait.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::shop {

// The bank: the store's lots of coins and of diamonds on two tabs, six to a page, with the player's balance, a free
// amount for watching an advertisement and the odds of the prize wheel. A tap on a lot buys it; the store's answer
// comes later, and a purchase that went through fires "interface:purchase_bank" with the lot's description.
class BankDialog : public GameModule {
 public:
  using GameModule::GameModule;

  enum class Tab { kCoins, kDiamonds };

  void Init() override;

 private:
  void DialogBankShow(const std::string& currency);
  void Open(Tab tab);
  void SetUpTab(Tab tab);
  void CreatePages();
  void CreatePagesOf(Tab tab, std::vector<BankLotInfo> lots);
  void CreateObj(Tab tab, const BankLotInfo& lot, Object page);
  void UpdateLots();
  void UpdateLot(const BankLotInfo& lot);
  void UpdateCurrent(const Value& stats);
  void OnPricesChanged(const Value& params);
  void OnVideoCooldownEnd();
  void ShowVideo();
  void Close();
  void DeletePages();

  void BankBuyConfirm(const BankLotInfo& lot);
  void OnPurchaseAnswer(bool result);

  DialogWindow window_{context(), "int_dialog_bank"};
  BankLots lots_{context()};
  PurchaseWait wait_{context(), "int_dialog_bank", PurchaseWait::AfterTimeOut::kKeepListening};
  ScrollList coin_pages_{context(), "int_dialog_bank_mid_coins"};
  ScrollList diamond_pages_{context(), "int_dialog_bank_mid_diamonds"};
  CellPattern cell_{context(),
                    "int_dialog_bank_specialoffer_default",
                    {
                        {"obj", "hub", ""},
                        {"grd", "back", "obj_hub"},
                        {"spr", "item_icon", "obj_hub"},
                        {"grd", "header", "obj_hub"},
                        {"spr", "currency_icon", "obj_hub"},
                        {"txt", "header", "obj_hub"},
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
  bool pages_built_ = false;
  bool queued_ = false;
  std::string video_type_ = "VID_BankCoin";
  std::optional<std::string> pending_description_;
  Vec2 sale_position_;  // the badge's, as the layout has it
  Vec2 sale_text_position_;
};

}  // namespace curio::shop
