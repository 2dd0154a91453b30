#pragma once

#include "core/concern.h"

namespace curio::core {

// The advertising service, played in a sandbox on this machine: an advertisement is ready unless one is playing, it
// ends two seconds later, watched to the end, and nothing is sent anywhere.
class Advertising : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  Value OnIsAvailable();
  void OnPlayAd();
  void OnSeen(const Value& params);
};

}  // namespace curio::core
