#pragma once

#include <string>

#include "game/runtime/component.h"

namespace curio {

// The one-shot delays of a level, each a timer object of its own.
class SleepTimers : public Component {
 public:
  using Component::Component;

  std::string Timer_Sleep(Seconds time, Action action);

 private:
  int timer_counter_ = 0;
};

}  // namespace curio
