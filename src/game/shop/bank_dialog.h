#pragma once

#include <optional>
#include <string>

#include "game/logic/access.h"
#include "game/ports/shop.h"
#include "game/shop/bank_lots.h"
#include "game/shop/lot_cell.h"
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
  void CreateObj(const BankLotInfo& lot, Object page);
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
  LotCell cell_{context(), "int_dialog_bank_specialoffer_default"};
  bool pages_built_ = false;
  bool queued_ = false;
  std::string video_type_ = "VID_BankCoin";
  std::optional<std::string> pending_description_;
  Vec2 sale_position_;  // the badge's, as the layout has it
  Vec2 sale_text_position_;
};

}  // namespace curio::shop
