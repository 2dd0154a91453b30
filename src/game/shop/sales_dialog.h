#pragma once

#include "game/logic/access.h"
#include "game/runtime/event_bus.h"
#include "game/ui/dialog_window.h"

namespace curio::shop {

// Invites the player into the bank while it has a sale. Asked for, it is only armed: it waits for the castle gate to
// open while the raven's first errand is unfinished, else for any map room (and then for the raven to leave), and
// joins the window queue then. It keeps no memory of having been shown.
class SalesDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void Arm();
  void OnRoomOpened();
  void Open();
  void DropArming();
  void Yes();
  void No();

  DialogWindow window_{context(), "int_dialog_sales"};
  EventToken castle_gate_;
  EventToken room_opened_;
};

}  // namespace curio::shop
