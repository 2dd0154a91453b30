#pragma once

#include "game/hud/hud_button.h"

namespace curio::hud {

// A button on the right edge that is there only while messages wait and a map room is on show.
class MessageButton : public HudButton {
 public:
  using HudButton::HudButton;

 protected:
  // `inset` is the distance from the edge, in screen units.
  void InitCounter(double y, double inset = 0);
  void Show();
  // Shows or hides the button, and starts or stops the blinking of its count.
  void SetCount(int count);
  void StopBlinking() const { count_text().Stop(Channel::kAlpha).SetAlpha(1); }
  Object count_text() const { return Part("txt", "count_mail"); }

 private:
  int count_ = 0;
};

// "int_button_mail": unread letters. Its mark blinks, but never tells how many.
class MailButton : public MessageButton {
 public:
  using MessageButton::MessageButton;

  void Init() override;

 private:
  void Update(const Value& news);
  void Tap();
};

// "int_button_notification": opens the waiting notifications, one a tap.
class NotificationButton : public MessageButton {
 public:
  using MessageButton::MessageButton;

  void Init() override;

 private:
  void Update(int count);
  void Tap();
};

}  // namespace curio::hud
