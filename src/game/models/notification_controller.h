#pragma once

#include "game/runtime/module.h"

namespace curio {

class NotificationModel;

// Turns the bus's "notificationgame:request_" events into calls on the notification model. Init runs in each level.
class NotificationController : public Module {
 public:
  using Module::Module;

  void Init() override;

 private:
  // Loads the model at its first use.
  NotificationModel& model();
};

}  // namespace curio
