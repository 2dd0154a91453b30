#include "game/runtime/cmn/room_tracker.h"

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/runtime/event_bus.h"

namespace curio {

void RoomTracker::GotoRoom(std::string_view room, RoomSwitchOptions options) {
  // First, since `room` may be a view of the previous room.
  scene().rooms().SwitchTo(room, options.fade);
  if (!is_inmenunow_ && !options.dontsave) previous_room_ = scene().rooms().current();
  bus().CallEventHandler("cmn:switch_room");
}

}  // namespace curio
