#pragma once

#include <string>

#include "game/ui/access.h"

namespace curio::hud {

// The sleeping pet's countdown, with the price of waking it and the offer of a video that shortens the wait.
class PetCountdown : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // `resized` is told the width of the price at each tick.
  void Init(Action speed_up, Callback<void(double)> resized);
  void Start(const std::string& pet);
  void Stop();
  bool IsRunning() const { return running_; }

 private:
  void Tick(bool at_once);
  void LayOutPrice(int price) const;

  Action speed_up_;
  Callback<void(double)> resized_;
  std::string pet_;
  Seconds last_left_ = 0;
  bool running_ = false;
};

}  // namespace curio::hud
