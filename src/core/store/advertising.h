#pragma once

#include "core/concern.h"

namespace curio::core {

// The advertising service, played in a sandbox on this machine: an advertisement is always ready, it ends on a later
// tick, watched to the end, and nothing is sent anywhere. Also grants what a watched advertisement earned.
class Advertising : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  Value OnIsAvailable() { return Record{{"result", !playing_}}; }
  void OnPlayAd();
  void OnAddReward(const Value& params);
  void OnSeen(const Value& params);

  bool playing_ = false;
};

}  // namespace curio::core
