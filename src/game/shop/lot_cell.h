#pragma once

#include <string>
#include <string_view>

#include "game/shop/bank_lots.h"
#include "game/shop/cell_pattern.h"
#include "game/ui/access.h"

namespace curio::shop {

// A lot of coins or diamonds as the bank and the no-money dialog show it: a cell made from the layout's pattern
// "obj_<base>_hub" and its parts, named "..._int_dialog_<...>_<lot>_<part>".
class LotCell : public UiComponent {
 public:
  enum class Caption { kNone, kAbove };  // the no-money dialog names its lots in a caption above each

  LotCell(Context& context, std::string base, Caption caption = Caption::kNone);

  // Answers the cell's hub.
  Object Create(std::string_view cell, Object place) const { return pattern_.Create(cell, place); }
  // The lot's picture, and its amount beside the currency's icon on the currency's band. Answers the amount's text.
  Object Dress(const std::string& cell, const BankLotInfo& lot) const;
  // Lines up the icon and the amount again, once the amount's text has changed.
  void FormAmount(const std::string& cell) const;

 private:
  CellPattern pattern_;
};

}  // namespace curio::shop
