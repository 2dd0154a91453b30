#pragma once

#include "game/database/query_family.h"

namespace curio {

// database().tournament()
class TournamentQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  // "score", "stageScore", "best_scores" or "hos_items".
  Value GetPlayerTournamentValue(std::string_view type) const;
  // "state", "activeMins", "pauseMins", "dateStart", "tournamentId", "spinChipCost" or "speedUpPrice".
  Value GetSocialCurrentTournamentValue(std::string_view setting) const;
  std::vector<Value> GetPlayerTournamentReward() const;
  std::vector<Value> GetTournamentWheelData() const;
  // {name, item_count, chip_count, cooldown_time}: the doors of the tournament, in order.
  std::vector<Value> GetTournamentScenes() const;
};

}  // namespace curio
