#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/value.h"
#include "game/ports/item_price.h"

namespace curio {

// So many of one item: a reward, a cost, an attachment.
struct ItemCount {
  std::string name;
  int count = 1;

  bool operator==(const ItemCount&) const = default;
};

// Reads a list of {name, count}, in which an absent count is 1.
std::vector<ItemCount> ParseItemCounts(const Value& list);
Value ToValue(const std::vector<ItemCount>& items);

// Nothing unless the value is a record.
std::optional<ItemPrice> ParseItemPrice(const Value& price);

// An item of the content, joined with what the player holds of it.
struct ItemInfo {
  std::string name;
  std::string type;  // "IT_Avatar", "IT_HoTool"...
  std::string res;   // the icon
  std::optional<ItemPrice> price;
  std::optional<std::string> event;

  // Absent when the player has no record of the item.
  std::optional<int> count;
  std::optional<bool> unlocked;
  std::optional<std::string> state;
};

}  // namespace curio
