#pragma once

#include "game/levels/system_boxes.h"

namespace curio::levels {

// Stops the game while the connection is lost, and lets the player try again as often as they like.
class ConnectionWatch : public UiComponent {
 public:
  // `restored` runs each time the connection has come back.
  ConnectionWatch(Context& context, Action restored);

  // Forgets an earlier error and listens from now on, in every level.
  void Subscribe();
  void UnsubscribeInternetError();

  // True from an error until the connection is restored. Further errors show nothing meanwhile.
  bool HasError() const { return has_error_; }
  void InternetError(const Value& params);

 private:
  CommonDialogParams BoxActions();
  void Reconnect();
  void DropReconnect();
  void InternetConnectionRestored();

  SystemBoxes boxes_{context()};
  Action restored_;
  bool has_error_ = false;
  bool reconnect_pending_ = false;
};

}  // namespace curio::levels
