#pragma once

#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::social {

// The season's children take the season's items from the player in exchange for one of a few offers: one offered
// item for every so many items handed over, of all the kinds together. The player puts items in and takes them back;
// the trade goes to the core as commands. It waits in the window queue.
class TradeDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  struct Kind {
    std::string name;
    int amount = 0;  // held outside the trade
    int gave = 0;    // put in
  };
  struct Offer {
    std::string name;
    int count = 1;  // of the season's items for one
  };

  void Show(const std::string& event);
  void InitDialogWithEvent(const std::string& event);
  void CreateTradeList();
  void CreateExchangeList();
  void AddTradeItem(std::size_t kind);
  void RemoveTradeItem(std::size_t kind);
  void RefreshKind(std::size_t kind);
  void UpdateTradeTotal(int position);
  void UpdateTradeItems();
  void TradeItem();
  void Hide();

  DialogWindow window_{context(), "int_dialog_trade"};
  ScrollList kinds_list_{context(), "int_dialog_trade_mid_tradeitems"};
  ScrollList offers_list_{context(), "int_dialog_trade_mid_exchange"};
  std::vector<Kind> kinds_;
  std::vector<Offer> offers_;
  int gave_total_ = 0;
  int trade_total_ = 0;
  std::string current_item_;
  int current_count_ = 0;
};

}  // namespace curio::social
