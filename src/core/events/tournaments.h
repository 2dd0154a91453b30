#pragma once

#include <string_view>

#include "core/concern.h"
#include "engine/calendar.h"

namespace curio::core {

// The tournaments, as a server would hold them: "social/current_tournament" holds the settings of the last by
// `setting` (state, tournamentId, dateStart, activeMins, breakMins, spinChipCost, speedUpPrice, from the pack's
// "tournament_settings"), and "player/tournament_data" the player's standing by `type`.
//
// A tournament is "current" for its activeMins from dateStart. Then it is "ended": the player's score is ranked
// among the made-up players' `tournament_score` of "social_players", and a player who scored has a letter with the
// place and the prize of "tournament_prizes" for it (each record serves the places down to its `place`). After
// breakMins the next tournament begins, for its whole length from then. After a stage, the wheel of "tournament_wheel"
// changes the stage's score for chips.
class Tournaments : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Start() override;
  void Tick(double seconds) override;

  // The player's place among the made-up players with that score, from 1; ties go to the player.
  int PlaceOf(int score) const;
  // Current and not yet at its end, which the next tick would reach: only then does a play count.
  bool IsRunning() const;

 private:
  Value Setting(std::string_view setting) const;
  void PutSetting(std::string_view setting, const Value& value) const;
  Value Standing(std::string_view type) const;
  void PutStanding(std::string_view type, const Value& value) const;
  Timestamp EndTime() const;
  void Begin();
  void End();
  void SendPrize(int place);

  Value OnSpinWheel();
  Value OnTryCompleteStage();
};

}  // namespace curio::core
