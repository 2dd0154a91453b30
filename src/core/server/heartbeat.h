#pragma once

#include "core/concern.h"

namespace curio::core {

// Stands in for the server's heartbeat: hands what the layer has queued to the concern of each section, and sends their
// answers as "Event_HeartBeat". A request that somebody waits for brings the next beat forward.
class Heartbeat : public Concern {
 public:
  using Concern::Concern;

  void Tick(double seconds) override;

 private:
  void Beat();
  void AnswerUser(const Value& request, Value& answer) const;

  double since_beat_ = 0;
  double awaited_for_ = 0;
};

}  // namespace curio::core
