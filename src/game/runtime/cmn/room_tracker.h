#pragma once

#include <string>
#include <string_view>

#include "game/runtime/component.h"

namespace curio {

struct RoomSwitchOptions {
  bool fade = true;
  bool dontsave = false;  // leave the previous room as it is, to return to it later
};

// Switches rooms and remembers where the player is and was. An empty name means "none yet".
class RoomTracker : public Component {
 public:
  using Component::Component;

  // Asks the engine for the switch and fires "cmn:switch_room".
  void GotoRoom(std::string_view room, RoomSwitchOptions options = {});

  // The map room last prepared. It stays current while a scene or a full screen is on show.
  const std::string& GetCurrentRoom() const { return current_room_; }
  void SetCurrentRoom(std::string_view room) { current_room_ = room; }
  const std::string& GetPrevRoom() const { return previous_room_; }

  // No previous room is recorded in the menu.
  bool IsInMenuNow() const { return is_inmenunow_; }
  void SetInMenuNow(bool in_menu) { is_inmenunow_ = in_menu; }

 private:
  std::string current_room_;
  std::string previous_room_;
  bool is_inmenunow_ = false;
};

}  // namespace curio
