#pragma once

#include <string_view>

#include "core/concern.h"

namespace curio::core {

// The tournament that is running, as a server would keep it: "social/current_tournament" holds its settings by
// `setting` (state, tournamentId, dateStart, activeMins, spinChipCost, speedUpPrice, from the pack's
// "tournament_settings"), and "player/tournament_data" the player's standing by `type`. A new tournament begins when
// the last one has run its time. After a stage, the wheel of "tournament_wheel" changes the stage's score for chips.
class Tournaments : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Start() override;
  void Tick(double seconds) override;

 private:
  Value Setting(std::string_view setting) const;
  void PutSetting(std::string_view setting, const Value& value) const;
  Value Standing(std::string_view type) const;
  void PutStanding(std::string_view type, const Value& value) const;
  void Begin();

  Value OnSpinWheel();
  Value OnTryCompleteStage();
};

}  // namespace curio::core
