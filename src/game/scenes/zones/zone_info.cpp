#include "game/scenes/zones/zone_info.h"

#include "engine/documents/documents.h"

namespace curio::scenes {
namespace {

// One of the map record's lists of items, each joined with its picture and with what the player holds of it.
DbQuery ItemsOf(std::string_view list) {
  return DbQuery::FindAll(list)
      .As("entry")
      .Fields({"name", "count"})
      .Field("res", DbQuery::Find("items:name").Like("entry.name").Select("items.res.0"))
      .Field("held", DbQuery::Find("player/items:name").Like("entry.name"));
}

}  // namespace

ZzMapInfo ReadZzMapInfo(Documents& documents, std::string_view zone) {
  const DbAnswer answer = documents.Run(DbQuery::Find("map:name")
                                            .Like(zone)
                                            .Field("required_items", ItemsOf("map.required_items"))
                                            .Field("reward_items", ItemsOf("map.reward_items")));
  ZzMapInfo info;
  for (const Value& row : answer.result["required_items"].Items()) {
    info.required_items.push_back(
        {row["name"].Text(), row["res"].Text(), row["held"]["count"].Int(), row["count"].Int(1)});
  }
  for (const Value& row : answer.result["reward_items"].Items()) {
    if (row["held"]["unlocked"].Flag()) {
      info.reward_items.push_back({row["name"].Text(), row["count"].Int(1), row["res"].Text()});
    }
  }
  return info;
}

}  // namespace curio::scenes
