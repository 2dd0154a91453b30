#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/screens/inventory_popup.h"
#include "game/ports/item_records.h"
#include "game/ports/screens.h"
#include "game/ui/access.h"

namespace curio::content {

// "int_inventory": what the player carries, a page of cells at a time, under one of seven filter tabs and what the
// search field holds. A tap on a cell tells about its item. The tabs are "btn_int_inventory_filter_<n>", lit when open
// and dimmed when not, and the cells "obj_int_inventory_mid_cell_<n>", both counted from 1.
class InventoryScreen : public UiModule, public ScreenModule {
 public:
  using UiModule::UiModule;

  void Init() override;
  void ExitTap() override;

 private:
  void Opened();
  void Closed();
  void SelectTab(int tab);
  void TurnPage(int by);
  void EditSearch();
  void Refresh();
  // The items of the open tab that match the search, in the order of the pack.
  std::vector<std::string> Listed() const;
  bool IsInTab(const ItemInfo& item) const;
  bool Matches(const ItemInfo& item) const;
  // Turns to the page that shows the item, opening every tab if need be, and answers its cell.
  std::optional<std::string> FindItem(const std::string& item);
  void ShowItem(const std::string& item);

  InventoryPopup popup_{context()};
  std::vector<std::string> crafted_;  // what the recipes make
  std::vector<std::string> shown_;    // the items of the page, by cell
  std::string search_;
  std::string to_show_;  // told about once the screen has opened
  int tab_ = 1;
  int page_ = 0;
  bool opened_ = false;
};

}  // namespace curio::content
