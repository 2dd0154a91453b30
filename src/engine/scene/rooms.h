#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "engine/scene/object.h"

namespace curio {

namespace stage {
class Stage;
}

// The rooms are the children of the rooms hub. Only the current one is drawn and hit.
class Rooms {
 public:
  explicit Rooms(stage::Stage& stage) : stage_(stage) {}

  // Switches at the end of the tick, also to the room already shown; the last request wins. The triggers run in the
  // order before-close, before-open (the new room is current by then), closed, opened. With `fade` the new room then
  // comes up from black.
  void SwitchTo(std::string_view room, bool fade);
  // Empty before the first switch.
  const std::string& current() const;

  // Freezes the rooms and takes their input; the interface and the storage go on. A flag, not a count.
  void SetLevelPaused(bool paused);
  bool level_paused() const;

 private:
  friend class Scene;

  struct Request {
    Object room;
    bool fade = false;
  };

  void Tick(Seconds elapsed);
  void Switch(const Request& request);
  void Reset();

  stage::Stage& stage_;
  std::optional<Request> pending_;
};

}  // namespace curio
