#pragma once

#include "game/ui/access.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/scroll_list.h"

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
  // Answers the height that is in view.
  double FormDescription();
  void MakeDescriptionScroll();
  void Hide(Action end = {});

  DialogWindow window_{context(), "int_dialog_app_maintenance"};
  ScrollList lines_{context(), "int_dialog_app_maintenance_mid_description"};
};

}  // namespace curio::boxes
