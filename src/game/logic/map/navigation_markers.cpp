/*
 * Places the marker that shows the player a gate or a control. The pointing methods work out a
 * position and hand it to the find effect, most of them through WhenQueueReleased, so that the
 * marker does not come up while windows are still queued. A gate in another room is marked after
 * the move there.
 */
#include "game/logic/map/navigation.h"

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/logic/map/find_effect.h"
#include "game/logic/map/map_rooms.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/window_queue.h"

namespace curio {
namespace {

constexpr double kControlMarkerScale = 0.5;
constexpr double kControlMarkerStartScale = 2;

}  // namespace

void Navigation::PointAtGate(const std::string& object, const std::string& room) {
  const Action point = [this, object, room] {
    // Object and room are captured by value, since this may run long after the caller's strings
    // are gone.
    WhenQueueReleased(room, [this, object, room] { logic().find_effect().FindEffectShow(object, room); });
  };
  if (room == scene().rooms().current()) return point();
  // The subscription comes before GotoRm so that the opening of the room cannot be missed.
  bus().AddSubscriber(room, "opn_" + room, point, Once::kYes);
  logic().map_rooms().GotoRm(room);
}

void Navigation::PointAtControl(const std::string& object) {
  PointAt(object, Find(object).ScreenPosition(), scene().rooms().current());
}

// The screen's place of an object, in the field's units that the marker is placed in.
Vec2 Navigation::OnField(const Object& object) const {
  const Vec2 on_screen = object.ScreenPosition();
  const Vec2 stretch = cmn().screen().Factors();
  // With a stretch of 1.5 across, a screen x of 960 becomes 640 on the field.
  return {on_screen.x / stretch.x, on_screen.y / stretch.y};
}

void Navigation::MarkControl(const std::string& object) {
  PointAt(object, OnField(Find(object)), scene().rooms().current());
}

void Navigation::MarkControlNow(const std::string& object) {
  // The window queue is not waited for here, as the window holding the control keeps it from being
  // released.
  const EffectPlacement placement{OnField(Find(object)), kControlMarkerScale, kControlMarkerStartScale};
  logic().find_effect().FindEffectShow(object, scene().rooms().current(), placement);
}

void Navigation::PointAt(const std::string& object, Vec2 position, const std::string& room) {
  const EffectPlacement placement{position, kControlMarkerScale, kControlMarkerStartScale};
  WhenQueueReleased(room,
                    [this, object, room, placement] { logic().find_effect().FindEffectShow(object, room, placement); });
}

void Navigation::WhenQueueReleased(const std::string& room, const Action& action) {
  if (window_queue().IsWindowQueueReleased()) return action();
  // The handler belongs to `room` and runs once, at the next release of the queue.
  bus().AddSubscriber(room, "interface:window_queue_released", action, Once::kYes);
}

}  // namespace curio
