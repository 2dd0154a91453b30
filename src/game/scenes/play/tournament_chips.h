#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/scenes/play/access.h"
#include "game/scenes/play/flights.h"

namespace curio::scenes {

// The chips that lie in a tournament scene besides its tasks.
class TournamentChips : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  void Place(int count);
  // Returns every chip of the scene to its store.
  void PutAway() const;
  const std::vector<std::string>& placed() const { return placed_; }

 private:
  Object ChipAt(int position) const;
  void GetTournamentChip(const Object& chip);

  Flights flights_{context()};
  std::vector<std::string> placed_;
  std::set<std::string> collecting_;
};

}  // namespace curio::scenes
