#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/logic/access.h"

namespace curio {

// logic().map_rooms(): moves the player between the rooms of the map and keeps each room's life cycle.
class MapRooms : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init() { rooms_.clear(); }

  // The one way into a map room. The window queue stays frozen until that room has opened.
  void GotoRm(std::string_view room, bool fade = true);
  // Answers the room that it goes to.
  std::string GotoSavedRoom();
  // Where the room's back button leads.
  std::optional<std::string> GetExitRoom(std::string_view room);

  // A room's module calls the first from its Init, and the others before it shows, once it is open and as it closes.
  void RoomInit(std::string_view room);
  void RoomPrepare(std::string_view room);
  void RoomOpened(std::string_view room);
  void RoomClosed(std::string_view room);

  // Whether the views of the room's objects have been built, which its first preparation does.
  bool IsLoaded(std::string_view room) const;

 private:
  struct Room {
    bool loaded = false;
  };

  bool BuildViews(std::string_view room);
  void ClearActiveObjects(std::string_view room);

  void PlaceCatchable(const std::string& room);
  std::optional<std::string> CheatGroup(const std::string& event);
  void ChristmasAttachRoomSnow(std::string_view room);

  std::map<std::string, Room, std::less<>> rooms_;
};

}  // namespace curio
