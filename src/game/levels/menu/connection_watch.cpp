/*
 * Shows one box for each loss of connection and runs the retry cycle behind it. InternetError
 * raises the box, accepting it calls Reconnect, and then either the restored message or the timer
 * ends the attempt. The flag has_error_ spans the whole outage, while reconnect_pending_ covers a
 * single attempt.
 */
#include "game/levels/menu/connection_watch.h"

#include <utility>

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/trace.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/windows.h"

namespace curio::levels {
namespace {

constexpr Seconds kReconnectTimeout = 10;

}  // namespace

ConnectionWatch::ConnectionWatch(Context& context, Action restored)
    : UiComponent(context), restored_(std::move(restored)) {}

void ConnectionWatch::Subscribe() {
  has_error_ = false;
  SubscribeDirectly("Event_Application_InternetError", &ConnectionWatch::InternetError);
}

void ConnectionWatch::UnsubscribeInternetError() {
  UnsubscribeFromMessage("Event_Application_InternetError", &ConnectionWatch::InternetError);
}

void ConnectionWatch::InternetError(const Value& params) {
  trace().Write(has_error_ ? "[InternetError] already reported" : "[InternetError] connection lost");
  if (std::exchange(has_error_, true)) return;

  CommonDialogParams box = BoxActions();
  box.error_type = params["error"].AsText();
  if (boxes_.IsOnTop(BoxKind::kConfirmation)) windows().HideWindowShown();
  boxes_.HideIfOpen(BoxKind::kConfirmation);

  const std::string room = scene().rooms().current();
  if (room == "rm_intro") {
    boxes_.Queue(BoxKind::kConfirmation, "netexit", box);
    return;
  }
  if (room != "rm_menu") boxes_.HideIfOpen(BoxKind::kInformation);
  boxes_.Show(BoxKind::kConfirmation, "netexit", box);
}

CommonDialogParams ConnectionWatch::BoxActions() {
  CommonDialogParams box;
  box.trg_show = [this] {
    boxes_.BlockGame();
    DropReconnect();
  };
  box.trg_accept = [this] {
    boxes_.Hide(BoxKind::kConfirmation);
    Reconnect();
  };
  box.trg_reject = [this] {
    bus().CallEventHandler("unsubscribe");
    boxes_.DismissAndQuit(BoxKind::kConfirmation);
  };
  return box;
}

void ConnectionWatch::Reconnect() {
  // A second accept during an attempt must not start another timer or subscription.
  if (std::exchange(reconnect_pending_, true)) return;
  scene().Create(Kind::kTimer, "tmr_internet_reconnect", "int_control").StartTimer(kReconnectTimeout, [this] {
    DropReconnect();
    // The flag must be cleared first, or InternetError would return at its check and no box would
    // come back after the 10 seconds.
    has_error_ = false;
    InternetError({});
  });
  // Listening starts before the command goes out, so that an immediate answer is not missed.
  SubscribeDirectly("Event_Application_InternetConnectionRestored", &ConnectionWatch::InternetConnectionRestored);
  MessageSend("Command_Application_InternetReconnect");
}

// Both outcomes of an attempt come through here, as does showing the box, so it may run with none
// pending.
void ConnectionWatch::DropReconnect() {
  Find("tmr_internet_reconnect").Delete();
  UnsubscribeFromMessage("Event_Application_InternetConnectionRestored", &ConnectionWatch::InternetConnectionRestored);
  reconnect_pending_ = false;
}

void ConnectionWatch::InternetConnectionRestored() {
  DropReconnect();
  boxes_.RestoreLayers();
  cmn().WaitingHide();
  has_error_ = false;
  // Called last, so that the callback finds HasError false and the waiting screen hidden.
  restored_();
}

}  // namespace curio::levels
