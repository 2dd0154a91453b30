#pragma once

#include <optional>
#include <string>

#include "game/boxes/balance_row.h"
#include "game/logic/access.h"
#include "game/ports/boxes.h"
#include "game/ports/item_records.h"
#include "game/ui/dialog_window.h"

namespace curio::boxes {

// Shows one item: what it is, or an offer to buy it without leaving the screen. A request while it is open is ignored.
class ItemDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  // One opening of the window, until it has zoomed out.
  struct Visit {
    ItemDialogMode mode;
    std::string item;
    Action accept;
    Callback<void(bool bought)> reject;
    int amount = 1;  // that one tap buys
    bool bought = false;
  };

  void InitGlobal();
  void DialogItemShow(const Visit& visit);
  void Show(const Visit& visit);
  void Hide();
  void Close();

  void ShowTexts();
  void ShowIcon(const ItemInfo& info);
  void ShowInformation();
  void ShowOffer(const ItemInfo& info);
  void ShowCount(int count);
  void ShowCheats();
  int MissingAmount(const ItemInfo& info) const;

  void Click();
  void Update();

  DialogWindow window_{context(), "int_dialog_item"};
  BalanceRow balance_{context(), "int_dialog_item"};
  std::optional<Visit> visit_;
  std::optional<BuyAllParams> buy_all_;
  // Where the layout has them.
  double item_x_ = 0;
  double description_x_ = 0;
};

}  // namespace curio::boxes
