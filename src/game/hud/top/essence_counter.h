#pragma once

#include <optional>

#include "game/logic/access.h"

namespace curio::hud {

// Slides out from under the top panel while the inventory is open, once the player has unlocked essence.
class EssenceCounter : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();
  void Hide();

 private:
  void Show();
  // Without a count, shows what the player holds.
  void UpdateCount(std::optional<int> count);
  void WriteCount(std::optional<int> count);

  bool shown_ = false;
};

}  // namespace curio::hud
