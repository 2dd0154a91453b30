/*
 * Turns messages from the application into dialog boxes and ties the player's answer to what
 * follows: trying again, going to the store, resuming a download or quitting. The handlers fill a
 * CommonDialogParams and hand it to boxes_ by Queue, Show or Replace. Two things outlive a box:
 * resume_content_, kept from the last save error, and another_user_, which stays set once that
 * alert has come up.
 */
#include "game/levels/menu/application_alerts.h"

#include "engine/device.h"
#include "engine/trace.h"
#include "game/models/content_model.h"
#include "game/ports/level_modules.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio::levels {

void ApplicationAlerts::Subscribe() {
  SubscribeDirectly("Event_Content_SaveError", &ApplicationAlerts::ContentSaveError);
  SubscribeDirectly("Event_Application_NewServerVersion", &ApplicationAlerts::NewServerVersion);
  SubscribeDirectly("Event_Application_ScreenModeToggleFailed", &ApplicationAlerts::ScreenModeToggleFailed);
  SubscribeDirectly("Event_Application_GameVersionOutdated", &ApplicationAlerts::GameVersionError);
  SubscribeDirectly("Event_Application_AnotherUser", &ApplicationAlerts::AnotherUser);
  SubscribeDirectly("Event_Application_SaveFailed", &ApplicationAlerts::SaveFailed);
}

// The core tries again by itself; the player is told once, so as to know what is at stake and where.
void ApplicationAlerts::SaveFailed(const Value& params) {
  CommonDialogParams box;
  box.param0 = params["problem"].Text();
  box.param1 = params["folder"].Text();
  box.trg_accept = [this] { boxes_.Dismiss(BoxKind::kInformation); };
  boxes_.Queue(BoxKind::kInformation, "savefailed", box);
}

void ApplicationAlerts::UnsubscribeNewServerVersion() {
  UnsubscribeFromMessage("Event_Application_NewServerVersion", &ApplicationAlerts::NewServerVersion);
}

void ApplicationAlerts::UnsubscribeScreenMode() {
  UnsubscribeFromMessage("Event_Application_ScreenModeToggleFailed", &ApplicationAlerts::ScreenModeToggleFailed);
}

void ApplicationAlerts::UnsubscribeAnotherUser() {
  UnsubscribeFromMessage("Event_Application_AnotherUser", &ApplicationAlerts::AnotherUser);
}

void ApplicationAlerts::AnotherUser() {
  CommonDialogParams box;
  box.trg_show = [this] { boxes_.BlockGame(); };
  // The waiting screen stays up until the core has restarted the game.
  box.trg_accept = [this] {
    trace().Write("[AnotherUser] send Event_Application_AnotherUser_Retry");
    // The unsubscribe event goes out before the retry message, ahead of the restart that the
    // message leads to.
    bus().CallEventHandler("unsubscribe");
    boxes_.Hide(BoxKind::kConfirmation);
    MessageSend("Event_Application_AnotherUser_Retry");
  };
  box.trg_reject = [this] {
    bus().CallEventHandler("unsubscribe");
    boxes_.Hide(BoxKind::kConfirmation);
    device().RequestQuit();
  };
  // Nothing in this class clears the flag, so GetAnotherUser answers true from here on.
  another_user_ = true;
  boxes_.Replace(BoxKind::kConfirmation, "anotheruser", box);
}

bool ApplicationAlerts::GetAnotherUser() const {
  if (another_user_) trace().Write(" GetAnotherUser true");
  return another_user_;
}

void ApplicationAlerts::ResumeContent() {
  const auto* content = modules().Find<ContentModel>("model_content");
  if (content && content->NeedResume()) resume_content_();
}

void ApplicationAlerts::NewServerVersion(const Value& params) {
  boxes_.HideIfOpen(BoxKind::kInformation);
  cmn().WaitingShow();
  boxes_.RaiseLayers();

  CommonDialogParams box;
  box.state_version = params["state"].Text("old");
  // Both buttons do the same. When SendToStore answers true nothing more is done here; otherwise
  // the box is dismissed and the game quits.
  box.trg_accept = box.trg_reject = [this] {
    if (boxes_.SendToStore()) return;
    bus().CallEventHandler("unsubscribe");
    boxes_.DismissAndQuit(BoxKind::kInformation);
  };
  boxes_.Show(BoxKind::kInformation, "newserverversion", box);
}

void ApplicationAlerts::GameVersionError() {
  // Unsubscribing first keeps a repeated message from opening the box a second time.
  UnsubscribeFromMessage("Event_Application_GameVersionOutdated", &ApplicationAlerts::GameVersionError);
  // The menu module may be absent, as the alerts work in every level.
  if (auto* menu = modules().Find<MainMenuPort>("rm_menu")) menu->GetUserId();
  boxes_.HideIfOpen(BoxKind::kConfirmation);
  cmn().WaitingShow();

  CommonDialogParams box;
  box.trg_accept = [this] {
    if (!boxes_.SendToStore()) boxes_.DismissAndQuit(BoxKind::kConfirmation);
  };
  boxes_.Show(BoxKind::kConfirmation, "gameversionerror", box);
}

void ApplicationAlerts::ScreenModeToggleFailed() {
  // ShowNoWindowed reads and changes layer depths, so it is put off until no other information box
  // is in the way.
  boxes_.WhenFree(BoxKind::kInformation, [this] { ShowNoWindowed(); });
}

void ApplicationAlerts::ShowNoWindowed() {
  const Object window = Find("wnd_int_dialog_common_information");
  CommonDialogParams box;
  // The depths are captured as the lambda is built, before the loop below raises the layers.
  // Reading them on closing would give kTopmost and leave the layers up there.
  box.trg_accept = box.trg_reject = [this, window, controls_z = Find("int_control").z(), window_z = window.z()] {
    cmn().WaitingHide();
    boxes_.RestoreLayers(controls_z);
    window.SetZ(window_z);
  };
  cmn().WaitingShow(SystemBoxes::kWaitingDepth);
  boxes_.Show(BoxKind::kInformation, "nowindowed", box);
  for (const Object& layer : {Find("int_control"), Find("hub_int_window"), window}) layer.SetZ(SystemBoxes::kTopmost);
}

void ApplicationAlerts::ContentSaveError(const Value& params) {
  trace().Write("[ContentSaveError]");
  if (params.IsNothing()) return;
  // Kept as a member rather than in the box alone, so that ResumeContent can still take up the
  // download after the player has declined.
  resume_content_ = params["func_resume"].GetAction();

  CommonDialogParams box;
  box.packet_size = params["packet_size"].Int64();
  box.trg_show = [this] { cmn().WaitingShow(); };
  box.trg_accept = [this] {
    boxes_.Dismiss(BoxKind::kConfirmation);
    resume_content_();
  };
  box.trg_reject = [this] { boxes_.Dismiss(BoxKind::kConfirmation); };
  // A confirmation box already on top is left to be answered, and this one waits behind it.
  if (boxes_.IsOnTop(BoxKind::kConfirmation)) {
    boxes_.Queue(BoxKind::kConfirmation, "contentsaveerror", box);
  } else {
    boxes_.Show(BoxKind::kConfirmation, "contentsaveerror", box);
  }
}

}  // namespace curio::levels
