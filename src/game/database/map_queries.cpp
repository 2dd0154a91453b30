/*
 * Joins the content's map objects with the state the player has brought them to. States are stored
 * as text and converted on the way in and out. GetMapObjectInfo builds on the smaller queries to
 * describe an object together with its parent, and the slot machine queries each read one part of
 * a single map object.
 */
#include "game/database/map_queries.h"

#include "engine/documents/db_query.h"

namespace curio {

std::optional<MapObjectState> MapQueries::GetMapObjectState(std::string_view name) const {
  return ParseMapObjectState(Lookup("player/map:name", name, "state").TextView());
}

void MapQueries::SetMapObjectState(std::string_view name, MapObjectState state) {
  // Written as the text that GetMapObjectState parses back, so both conversions must agree on
  // every state.
  Run(DbQuery::Update("player/map:name", Record{{"state", MapObjectStateName(state)}}).Like(name));
}

std::optional<std::string> MapQueries::GetMapObjectParent(std::string_view name) const {
  // Searches by the "links" field: the parent is the object that lists `name` there. If A links to
  // B, asking for B gives A.
  return Lookup("map:links", name, "name").AsText();
}

std::optional<std::string> MapQueries::GetMapObjectIconRes(std::string_view name) const {
  return Lookup("map:name", name, "res.0").AsText();
}

std::optional<std::string> MapQueries::GetMapObjectEvent(std::string_view name) const {
  return Lookup("map:name", name, "event").AsText();
}

std::optional<MapObjectStatus> MapQueries::GetMapObjectInfo(std::string_view name) const {
  // Whether there is an answer depends on the content alone. An object the player has no state for
  // is still returned, with its state empty.
  return IfFound(Lookup("map:name", name), [this, name](const Value& object) {
    MapObjectStatus status{std::string(name), object["type"].Text(), GetMapObjectState(name), std::nullopt};
    // Goes one level up only; the parent's own parent is not followed.
    if (const auto parent = GetMapObjectParent(name)) status.parent = {*parent, GetMapObjectState(*parent)};
    return status;
  });
}

std::vector<MapEntry> MapQueries::GetMapObjects() const {
  return Each(All("map:name"), [](const Value& object) {
    return MapEntry{object["name"].Text(), object["type"].Text()};
  });
}

std::vector<RegionStart> MapQueries::GetRegionAndStartRoom() const {
  return Each(All("region:name"), [](const Value& region) {
    return RegionStart{region["name"].Text(), region["start_room"].Text(), region["start_screen"].Text()};
  });
}

// Looked up anew on each call, so a caller needing several parts can take this record once and
// read them from it.
Value MapQueries::GetSlotMachineData() const { return Lookup("map:name", "bld_slotmachine"); }

Value MapQueries::GetSlotMachineSlots() const { return GetSlotMachineData()["slots"]; }

Value MapQueries::GetSlotMachineCombinations() const { return GetSlotMachineData()["combinations"]; }

Value MapQueries::GetSlotMachineTryPrice() const { return GetSlotMachineData()["try_price"]; }

}  // namespace curio
