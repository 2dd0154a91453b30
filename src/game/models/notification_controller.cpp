/*
 * Subscribes to the add, delete and open requests on the bus and hands each to the notification
 * model, which model() loads when the first request arrives.
 */
#include "game/models/notification_controller.h"

#include "game/models/notification_model.h"
#include "game/runtime/event_bus.h"

namespace curio {

void NotificationController::Init() {
  bus().AddSubscriber("notificationgame:request_add_message",
                      [this](const Value& message) { model().NewMessage(message); });
  bus().AddSubscriber("notificationgame:request_del_message",
                      [this](const Value& message) { model().DelMessage(message); });
  bus().AddSubscriber("notificationgame:request_open_message", [this] { model().OpenMessage(); });
}

NotificationModel& NotificationController::model() {
  // Asked at each request, so that a model already loaded is used as it is, with the notifications
  // it holds.
  if (!modules().IsLoaded(NotificationModel::kName)) {
    modules().LoadAndInit("assets/content/scripts/models/mod_model_notificationgame", NotificationModel::kName);
  }
  return *FindModel<NotificationModel>(modules());
}

}  // namespace curio
