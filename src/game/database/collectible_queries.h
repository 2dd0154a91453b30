#pragma once

#include "game/database/query_family.h"

namespace curio {

// The player's progress on a morphing collectible.
struct MorphInfo {
  std::string name;
  int count = 0;
  int count_max = 0;
  Value reward;
};

// database().collectibles(): morphs, seasonal catchables and the player's room.
class CollectibleQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  std::optional<MorphInfo> GetMorphInfo(std::string_view name) const;
  // A catchable's record {name, group, icons}, or for "all" the list of them.
  Value GetHalloweenGhostInfo(std::string_view name) const;
  // A season's record {name, ghosts}, or for "all" the list of them; the empty record for an unknown season.
  Value GetGhostCollectionsPlayer(std::string_view season) const;

  Value GetPRoomInfo(std::string_view room) const;
  void SetPRStateBonusChest(const Value& state);
};

}  // namespace curio
