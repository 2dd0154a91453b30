#pragma once

#include <string>

#include "game/logic/access.h"
#include "game/ports/screens.h"

namespace curio {
class Catalog;
}

namespace curio::content {

// "int_tourney", the tournament itself: a door for each of its scenes, which swing open as the screen comes in and
// each tell "interface:turney_door_animated" {num_door}, the wheel that stakes chips on the stage's points, and the
// notice of the tournament's rules. A door that cools down shows how long it has left.
class TourneyScreen : public GameModule, public ScreenModule {
 public:
  static constexpr int kDoors = 3;
  static constexpr Seconds kDoorTime = 0.6;

  static void Register(Catalog& catalog);

  using GameModule::GameModule;

  void Init() override;
  void ExitTap() override;

 private:
  void Opened();
  void AnimateDoors();
  void Refresh();
  void LeaveIfEnded();
  void EnterDoor(int door);
  std::string SceneOf(int door) const;

  bool opened_ = false;
};

}  // namespace curio::content
