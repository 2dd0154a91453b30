/*
 * Reads the tournament's records: two methods pass a fixed path and the caller's key to the
 * inherited Lookup and take the "value" field, the other three fetch a whole list through All.
 */
#include "game/database/tournament_queries.h"

namespace curio {

Value TournamentQueries::GetPlayerTournamentValue(std::string_view type) const {
  return Lookup("player/tournament_data:type", type, "value");
}

Value TournamentQueries::GetSocialCurrentTournamentValue(std::string_view setting) const {
  return Lookup("social/current_tournament:setting", setting, "value");
}

std::vector<Value> TournamentQueries::GetPlayerTournamentReward() const { return All("player/tournament_reward"); }

std::vector<Value> TournamentQueries::GetTournamentWheelData() const { return All("tournament_wheel"); }

std::vector<Value> TournamentQueries::GetTournamentScenes() const { return All("tournament_scenes"); }

}  // namespace curio
