/*
 * Turns a zone's map record into its lists of required items and rewards, joining each item name
 * with the item's data from the database.
 */
#include "game/scenes/zones/zone_info.h"

#include "engine/documents/documents.h"
#include "game/database/database.h"
#include "game/database/item_queries.h"
#include "game/ports/item_records.h"

namespace curio::scenes {

ZzMapInfo ReadZzMapInfo(Documents& documents, Database& database, std::string_view zone) {
  const Value record = documents.Run(DbQuery::Find("map:name").Like(zone)).result;
  // An unknown item yields an empty record instead of an error, and the value_or calls below turn
  // absent fields into a count of 0 or into not unlocked.
  const auto info_of = [&](const std::string& item) { return database.items().GetItemInfo(item).value_or(ItemInfo{}); };

  ZzMapInfo info;
  for (const auto& [name, count] : ParseItemCounts(record["required_items"])) {
    const ItemInfo item = info_of(name);
    // The values are positional, with the owned count before the needed one. Swapping them would
    // still compile but would turn the slots' shortage test around.
    info.required_items.push_back({name, item.res, item.count.value_or(0), count});
  }
  for (const auto& [name, count] : ParseItemCounts(record["reward_items"])) {
    const ItemInfo item = info_of(name);
    if (item.unlocked.value_or(false)) info.reward_items.push_back({name, count, item.res});
  }
  return info;
}

}  // namespace curio::scenes
