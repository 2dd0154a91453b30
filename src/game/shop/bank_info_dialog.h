#pragma once

#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/shop.h"
#include "game/shop/cell_pattern.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::shop {

// The odds of the prize wheel: each prize once, with its amount and its chance, in a list with arrows. A tap on a prize
// tells about the item. The bank's odds button opens it over the bank.
class BankInfoDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  struct Entry {
    std::string name;
    int count = 0;    // of the first row of the name
    int percent = 0;  // of all its rows
  };

  void DlgBankInfoShow(Action on_close);
  void Show();
  std::vector<Entry> Entries() const;
  void CanfindObjCreate(const Entry& entry);
  void DlgBankInfoHide();

  DialogWindow window_{context(), "int_dialog_bank_info"};
  ScrollList list_{context(), "int_dialog_bank_info_mid_canfind_list"};
  CellPattern cell_{context(),
                    "int_dialog_bank_info_default_item",
                    {
                        {"obj", "", ""},
                        {"spr", "back", "obj", {}, "bg"},
                        {"spr", "icon", "obj"},
                        {"txt", "count", "obj"},
                        {"spr", "percent", "obj"},
                        {"txt", "percent", "obj"},
                    }};
  Action on_close_;
};

}  // namespace curio::shop
