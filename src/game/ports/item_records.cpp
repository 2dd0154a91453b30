/*
 * Converts item lists and prices between Value and typed structs; ParseItemCounts reads the same
 * two keys that ToValue writes.
 */
#include "game/ports/item_records.h"

namespace curio {

std::vector<ItemCount> ParseItemCounts(const Value& list) {
  std::vector<ItemCount> items;
  for (const Value& item : list.Items()) items.push_back({item["name"].Text(), item["count"].Int(1)});
  return items;
}

Value ToValue(const std::vector<ItemCount>& items) {
  Value list = List{};
  for (const ItemCount& item : items) list.Append(Record{{"name", item.name}, {"count", item.count}});
  return list;
}

std::optional<ItemPrice> ParseItemPrice(const Value& price) {
  if (!price.IsRecord()) return std::nullopt;
  // A record without a currency still yields a price, in "none".
  return ItemPrice{price["currency"].Text("none"), price["count"].Int()};
}

}  // namespace curio
