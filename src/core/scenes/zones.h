#pragma once

#include "core/concern.h"

namespace curio::core {

// The zoom zones. "Request_Logic_TryCompleteZZ" {zz_name} takes the required items of an owned zone and drops its
// coins and those of its reward items that the player has unlocked. A zone can be opened again with new items;
// "player/zz" counts how often it was.
class Zones : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

  // How often the player has opened the zone.
  int Completions(std::string_view zone) const;

 private:
  Value OnTryComplete(const Value& params);
  Value OnCheatComplete(const Value& params);
  Value Win(std::string_view zone, const Value& rule);
};

}  // namespace curio::core
