/*
 * Chooses how an item is drawn in dialogs: a currency clip wins over the item's own record, and
 * only the exact name "egg" is swapped for another.
 */
#include "game/shop/item_pictures.h"

#include "base/text.h"
#include "game/database/item_queries.h"
#include "game/ui/widgets/prices.h"

namespace curio::shop {

std::optional<std::string> ItemPicture(const ItemQueries& items, std::string_view item) {
  const std::string_view clip = CurrencyClip(item);
  if (!clip.empty()) return Concat("assets/content/interface/common/currency/", clip);
  return items.GetItemRes(item);
}

std::string ShownPrize(std::string_view item) { return std::string(item == "egg" ? "unknown_egg" : item); }

}  // namespace curio::shop
