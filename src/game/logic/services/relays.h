#pragma once

#include "game/logic/access.h"

namespace curio {

// The small notices that pass between the core and the interface and belong to no larger concern.
class Relays : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();

 private:
  void OnLevelUpDialogClosed();
  void OnWindowShown(const Value& window);
  void RefreshFullMorphCounter();
  void OnAchievementStage(const Value& params);
  void OnOrientationChanged(const Value& params);
  void Comeback();
};

}  // namespace curio
