#pragma once

#include "game/scenes/play/access.h"

namespace curio::scenes {

// The hint: ready to be used, or recharging on the core's time event "ho_hint_timer", which a tap then pays off.
class HintButton : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  // `use` does the pointing.
  void Init(Action use);
  void Show();
  void Hide();
  void SetPaused(bool paused) const;

  Object object() const { return Find("btn_int_toolspanel_hint"); }

 private:
  Object tick() const { return Find("tmr_int_toolspanel_hint_reload"); }
  void ShowPrice() const;
  void SetLook(bool ready);
  void Use();
  void PayForReload();
  void BeginRecharge();
  void FollowRecharge(bool instant);
  void BecomeReady();
  void ShowCountdown(Seconds left, bool instant) const;

  Action use_;
  bool ready_ = true;
};

}  // namespace curio::scenes
