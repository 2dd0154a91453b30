#pragma once

#include "core/concern.h"

namespace curio::core {

// The advertising service, played in a sandbox on this machine: an advertisement is ready unless one is playing, it
// ends two seconds later, watched to the end, and nothing is sent anywhere. Also grants what a watched advertisement
// earned.
class Advertising : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  Value OnIsAvailable();
  void OnPlayAd();
  void OnAddReward(const Value& params);
  void OnSeen(const Value& params);
};

}  // namespace curio::core
