#pragma once

#include "game/logic/access.h"
#include "game/ports/screens.h"

namespace curio {
class Catalog;
}

namespace curio::content {

// "int_tourney_top", the tournament hall: the running tournament, how long it has left, the player's points and
// chips, and the join button that leads to the tournament's doors. While the stage cools down the join button offers
// to play at once for diamonds, and the hall tells the tutorials so.
class TourneyHall : public GameModule, public ScreenModule {
 public:
  static void Register(Catalog& catalog);

  using GameModule::GameModule;

  void Init() override;
  void ExitTap() override;

 private:
  void Opened();
  void Refresh();
  bool IsCoolingDown() const;
  void Join();

  bool opened_ = false;
};

}  // namespace curio::content
