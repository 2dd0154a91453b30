#pragma once

#include "game/hud/hud_button.h"

namespace curio::hud {

class LoginWidget;

// "int_button_invite_friend_facebook": opens the invite dialog, or first offers the login. It is offered until every
// invitation reward has been taken, and even then its place is beyond the screen's edge.
class InviteButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;

 private:
  bool IsOffered() const;
  void Tap();
  void OfferLogin();
  void OnLoginAnswer(const Value& answer);
  void CloseBox();
  void HideWidget() const;
  LoginWidget* widget() const;
};

}  // namespace curio::hud
