/*
 * A request waits in pending_ until the tick, which first moves the fade along and then fires the
 * triggers around the change of the stage's current room. The shown room, its brightness and the
 * pause flag live in the shared stage; only the request is kept here.
 */
#include "engine/scene/rooms.h"

#include <algorithm>
#include <utility>

#include "engine/misses.h"
#include "engine/scene/stage/stage.h"

namespace curio {
namespace {

constexpr Seconds kFadeTime = 0.4;

Object CurrentRoom(const stage::Stage& stage) { return stage.current_room ? stage.current_room->Handle() : Object(); }

}  // namespace

void Rooms::SwitchTo(std::string_view room, bool fade) { pending_ = {stage_.tree.Intern(room).Handle(), fade}; }

const std::string& Rooms::current() const { return CurrentRoom(stage_).name(); }

void Rooms::SetLevelPaused(bool paused) { stage_.internal.props.active = !paused; }

bool Rooms::level_paused() const { return !stage_.internal.props.active; }

void Rooms::Tick(Seconds elapsed) {
  stage_.room_brightness = std::min(stage_.room_brightness + elapsed / kFadeTime, 1.0);
  // Emptied before the switch runs, so a trigger handler that asks for another room leaves its
  // request for the next tick. The fade has already advanced, so a room that fades in starts at
  // exactly 0.
  if (pending_) Switch(*std::exchange(pending_, std::nullopt));
}

void Rooms::Switch(const Request& request) {
  if (!request.room.Exists()) {
    stage_.misses.Record(MissKind::kObject, request.room.name() + " (room switch)");
    return;
  }
  const Object old_room = CurrentRoom(stage_);
  old_room.Fire(Trigger::kBeforeClose);
  stage_.current_room = &stage_.tree.Intern(request.room.name());
  stage_.room_brightness = request.fade ? 0 : 1;
  request.room.Fire(Trigger::kBeforeOpen);
  old_room.Fire(Trigger::kClosed);
  request.room.Fire(Trigger::kOpened);
}

void Rooms::Reset() {
  pending_.reset();
  stage_.current_room = nullptr;
  stage_.room_brightness = 1;
}

}  // namespace curio
