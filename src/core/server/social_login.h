#pragma once

#include "core/concern.h"

namespace curio::core {

// A sandbox in place of the social network. Every login succeeds, and nothing leaves the machine.
class SocialLogin : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  Value OnLogin();
  Value OnLogout();
  void SetConnected(bool connected);
};

}  // namespace curio::core
