#pragma once

#include "game/database/query_family.h"
#include "game/ports/map_records.h"

namespace curio {

struct MapEntry {
  std::string name;
  std::string type;  // "room", "build", "ho", "zz", "mtg", "char" or "decor"
};

// A map object and the one that links it, each with the player's state.
struct MapObjectStatus {
  struct Parent {
    std::string name;
    std::optional<MapObjectState> state;
  };

  std::string name;
  std::string type;
  std::optional<MapObjectState> state;
  std::optional<Parent> parent;
};

struct RegionStart {
  std::string name;
  std::string start_room;
  std::string start_screen;
};

// database().map(): the map's objects and the player's state of each.
class MapQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  std::optional<MapObjectState> GetMapObjectState(std::string_view name) const;
  // Changes an existing record only, and tells nobody.
  void SetMapObjectState(std::string_view name, MapObjectState state);
  std::optional<std::string> GetMapObjectParent(std::string_view name) const;
  // For a character, the folder of its portraits.
  std::optional<std::string> GetMapObjectIconRes(std::string_view name) const;
  std::optional<std::string> GetMapObjectEvent(std::string_view name) const;
  std::optional<MapObjectStatus> GetMapObjectInfo(std::string_view name) const;
  std::vector<MapEntry> GetMapObjects() const;
  std::vector<RegionStart> GetRegionAndStartRoom() const;

  Value GetSlotMachineData() const;
  Value GetSlotMachineSlots() const;
  Value GetSlotMachineCombinations() const;
  Value GetSlotMachineTryPrice() const;
};

}  // namespace curio
