#pragma once

#include "game/ui/access.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/description_lines.h"

namespace curio::boxes {

// Tells that the server is under maintenance, or that the account is banned, and holds the game still meanwhile. The
// core opens it with "Event_Application_Maintenance"; only the player closes it.
class MaintenanceNotice : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  void OnMaintenance(const Value& params);
  void DialogAppMaintenanceShow(bool banned);
  void Show(bool banned);
  void Hide(Action end = {});

  DialogWindow window_{context(), "int_dialog_app_maintenance"};
  DescriptionLines description_{context(), "int_dialog_app_maintenance"};
};

}  // namespace curio::boxes
