#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ports/item_price.h"
#include "game/ui/access.h"

namespace curio::shop {

// The bottom button of a dialog that asks the player to pay: its caption, the currency's icon and the price in a row,
// the button fitted to them (layout template "buy_button").
class AcceptButton : public UiComponent {
 public:
  AcceptButton(Context& context, std::string button, std::vector<std::string> currencies);

  // Gives the button the background of a purchase.
  void UseBuyLook() const;
  // A currency that the button does not know keeps the icon that it shows.
  void Fill(std::string_view caption, const ItemPrice& price) const;

 private:
  std::string button_;
  std::vector<std::string> currencies_;
};

}  // namespace curio::shop
