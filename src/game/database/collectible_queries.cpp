/*
 * Reads the player's morphs, the seasonal catchables with what the player has caught, and the
 * player's room, mostly as raw records. The name "all" is reserved in both catchable queries and
 * switches them from one record to the whole list.
 */
#include "game/database/collectible_queries.h"

#include "engine/documents/db_query.h"

namespace curio {

std::optional<MorphInfo> CollectibleQueries::GetMorphInfo(std::string_view name) const {
  return IfFound(Lookup("player/morph:name", name), [](const Value& morph) {
    return MorphInfo{morph["name"].Text(), morph["count"].Int(), morph["count_max"].Int(), morph["reward"]};
  });
}

Value CollectibleQueries::GetHalloweenGhostInfo(std::string_view name) const {
  return name == "all" ? Value(All("ghosts_halloween:name")) : Lookup("ghosts_halloween:name", name);
}

Value CollectibleQueries::GetGhostCollectionsPlayer(std::string_view season) const {
  if (season == "all") return All("player/ghosts");
  const Value caught = Lookup("player/ghosts:name", season);
  // An empty record stands in for a season without catches, so callers get a record either way.
  return caught.IsNothing() ? Value(Record{}) : caught;
}

Value CollectibleQueries::GetPRoomInfo(std::string_view room) const { return Lookup("player_room:name", room); }

void CollectibleQueries::SetPRStateBonusChest(const Value& state) {
  Run(DbQuery::Update("player/player_room_data", Record{{"bonus_chest", state}}));
}

}  // namespace curio
