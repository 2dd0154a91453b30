#pragma once

#include <string>
#include <string_view>

#include "core/concern.h"
#include "game/ports/scene_results.h"

namespace curio::core {

struct SearchTally;

// The scenes of a tournament, which can be played while "social/current_tournament" has the state "current". A record
// of "tournament_scenes" is {name, item_count, chip_count, cooldown_time}. The player's standing is kept in
// "player/tournament_data"; once every scene is cooling down, so is the whole stage.
class TournamentScenes : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  Value TournamentSetting(std::string_view setting) const;
  Value Stored(std::string_view type) const;
  void Store(std::string_view type, const Value& value) const;

  Value OnTryStart(const Value& params);
  Value OnSaveItems(const Value& lists);
  Value OnTryCollectItem(const Value& params);
  Value OnTryCollectChip();
  void OnPause(const Value& params);
  Value OnTryComplete(const Value& params);
  // A developer's win: every item counts as found.
  Value OnCheatComplete();
  Value Win(const SearchTally& tally, int wrong_clicks);
  Value OnTryDropTimer(const Value& params);

  // Answers the best points of each row, this play included.
  HoTourneyScores RecordWin(const std::string& scene, const HoTourneyScores& scores);
  void StartCooldown(const std::string& scene);

  int chips_left_ = 0;
  int chips_found_ = 0;
};

}  // namespace curio::core
