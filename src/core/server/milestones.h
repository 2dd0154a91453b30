#pragma once

#include "core/concern.h"

namespace curio::core {

// The server's side of the motivation messages. With no other players about, what it relays is the latest milestone
// that this player reported. It also runs the watch of the total play time, which one milestone reads.
class Milestones : public Concern {
 public:
  using Concern::Concern;

  void KeepSavedInRange(std::vector<std::string>& mends) override;
  void Start() override;
  // Carries out one record of the heartbeat's section "rating", adding to the section's answer.
  void Handle(const Value& request, Value& answer);
};

}  // namespace curio::core
