#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/access.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/object_name.h"

namespace curio {

// The clip of the picture "interface/common/currency" that shows an item: "icon_coins" for "coin". Empty for an item
// that is no currency.
std::string_view CurrencyClip(std::string_view item);

// A group of the layout template "amount", and what it is to show.
struct Amount {
  std::string group;
  double count = 0;
};

// Sums of money, on buttons and in rows. Each has an icon, "spr_<name part>_icon", and a "txt_<name part>_count".
class Prices : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // Shows the icon as that currency's, or hides it if the item is none.
  void SetCurrencyIcon(ObjectName icon, std::string_view currency) const;

  // For the template "buy_button": lines up caption, icon and price, and fits the button. Answers its full width.
  double SetButtonPrice(ObjectName button, std::string_view currency, double count,
                        const ButtonSizes& sizes = {}) const;
  // Leaves just the caption.
  double ClearButtonPrice(ObjectName button, const ButtonSizes& sizes = {}) const;

  // Writes the count beside its icon. Answers the room that the group takes in a row, its margins included.
  double SetAmount(ObjectName group, double count) const;
  // The same for a group whose count is already written.
  double FormAmount(ObjectName group) const;
  // Lays the groups side by side, centred, as the player's balance is shown.
  double SetAmounts(const std::vector<Amount>& amounts) const;
  // As SetAmounts, but hides each group whose count is not above 0, as a reward is shown.
  double SetEarnedAmounts(std::vector<Amount> amounts) const;
};

}  // namespace curio
