#pragma once

#include "game/database/query_family.h"
#include "game/ports/item_records.h"

namespace curio {

// database().items(): what an item is and costs, and how many the player holds.
class ItemQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  std::optional<ItemInfo> GetItemInfo(std::string_view name) const;
  int GetItemCount(std::string_view name) const;
  std::optional<std::string> GetItemRes(std::string_view name) const;
  // What taking the item apart yields.
  Value GetItemEssences(std::string_view name) const;
  // Whole records of the content.
  std::vector<Value> GetItemsByType(std::string_view type) const;
  // {"none", 0} for an item without a price.
  ItemPrice GetItemPrice(std::string_view name) const;

  // Both list every item of which the player has a record, unlocked or not, with its name, type, icon, count and
  // unlocked flag. The second adds its event.
  std::vector<ItemInfo> GetUnlockedItems() const;
  std::vector<ItemInfo> GetPlayerItems() const;

  // Whole records of the content.
  Value GetAmuletInfo(std::string_view name) const;
  Value GetModifierInfo(std::string_view name) const;
  // The number that an item's description tells: an amulet's minutes of effect, or the most that a day can bring.
  std::optional<std::string> GetDescriptionArgument(std::string_view name) const;
};

}  // namespace curio
