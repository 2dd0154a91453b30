#pragma once

#include "core/concern.h"

namespace curio::core {

// A sandbox in place of the social network. Every login succeeds, and nothing leaves the machine.
//
// The account keeps a copy of the save that is bound to it, "social/facebook_save" {name, level, collections}, which
// outlives a deletion of the profile. A login binds an unbound save to an account that has none; an account that has
// one offers it ("Event_Social_FacebookLogin"), and the player's answer ("Event_Social_FacebookUseSave") either takes
// it over, with a restart, or binds the save of this device in its place.
class SocialLogin : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

  static constexpr std::string_view kAccountSave = "social/facebook_save";

 private:
  Value OnLogin();
  Value OnLogout();
  void OnUseSave(const Value& params);
  void SetConnected(bool connected);
  bool IsBound() const;
  // The account's copy becomes that of the save in hand.
  void Bind();
  void TakeOver();
};

}  // namespace curio::core
