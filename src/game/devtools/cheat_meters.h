#pragma once

#include "game/ui/access.h"

namespace curio::devtools {

// The cheat panel's clock of the server time in GMT and its counter of draw calls. Both run while the panel is open.
class CheatMeters : public UiComponent {
 public:
  using UiComponent::UiComponent;

  void Start();
  void Stop();

 private:
  void ShowTime();
  void StartDrawCalls();
  void ShowDrawCalls();

  // The largest count seen, for as long as the module lives.
  int most_draw_calls_ = 0;
};

}  // namespace curio::devtools
