/*
 * Shows the maintenance or ban window and keeps the game waiting behind it. An event from the
 * core, or a call through BoxOperations, leads to DialogAppMaintenanceShow, which starts the
 * waiting state and opens the window; Show then fills it in. Hide ends the waiting state, so the
 * two must stay paired.
 */
#include "game/boxes/maintenance_notice.h"

#include <utility>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/ui/taps.h"

namespace curio::boxes {
namespace {

constexpr char kDescription[] = "txt_int_dialog_app_maintenance_mid_description";
constexpr char kOkButton[] = "btn_int_dialog_app_maintenance_bot_ok";

constexpr double kOkCaptionWidth = 130;
constexpr double kSectionMargins = 50;

}  // namespace

void MaintenanceNotice::Init() {
  window_.Init([this] { Hide(); });
  // Only this button quits the application, once the window has gone; the window's own close
  // action just hides it.
  taps().SetTapTrigger(kOkButton, [this] { Hide([this] { device().RequestQuit(); }); });
  Int<BoxOperations>().DialogAppMaintenanceShow = [this](bool banned) { DialogAppMaintenanceShow(banned); };
  SubscribeDirectly("Event_Application_Maintenance", &MaintenanceNotice::OnMaintenance);
}

void MaintenanceNotice::OnMaintenance(const Value& params) {
  // A level that is still booting has no window to show yet.
  if (Int<BoxOperations>().DialogAppMaintenanceShow.IsPublished()) {
    DialogAppMaintenanceShow(params["banned"].Flag());
  } else {
    // Tries again later, and keeps trying until the operation is published. The parameters are
    // copied into the action because the event's own may be gone by then.
    engine().Defer([this, params] { OnMaintenance(params); });
  }
}

void MaintenanceNotice::DialogAppMaintenanceShow(bool banned) {
  cmn().WaitingShow();
  windows().WindowShow(name(), {[this, banned] { Show(banned); }, [this] { Hide(); }},
                       cmn().CorrectCoords(kGameField.Center()));
}

void MaintenanceNotice::Show(bool banned) {
  // A ban changes the ids only in the middle: "banned_" turns "..._maintenance_header" into
  // "..._maintenance_banned_header".
  const std::string texts = Concat("str_int_dialog_app_maintenance_", banned ? "banned_" : "");
  Find("txt_int_dialog_app_maintenance_top_header").SetText(texts + "header");
  Find(kDescription).SetText(texts + "description");
  Find("txt_int_dialog_app_maintenance_bot_ok").SetText(texts + "btn_ok");
  // The button that quits appears on a PC only.
  layout().SetButtonWidth(Find(kOkButton).SetShown(device().IsPc()), kOkCaptionWidth);

  const std::string id = cmn().info().GetUserId();
  // Without a user id the line is left blank, not as a bare "id: ".
  Find("txt_int_dialog_app_maintenance_bot_userid").SetText(id.empty() ? "" : "id: " + cmn().info().FormatIdByOS(id));
  // The description is formed after its text is set, as its height depends on that text.
  window_.FormTop({{"description", description_.Form() + kSectionMargins}});
}

void MaintenanceNotice::Hide(Action end) {
  cmn().WaitingHide();
  window_.Hide(std::move(end));
  description_.Restore();
}

}  // namespace curio::boxes
