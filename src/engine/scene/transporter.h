#pragma once

#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/geometry.h"
#include "engine/scene/object.h"

namespace curio {

namespace stage {
class Stage;
}

// Flies objects along an arc to other objects, whatever spaces the two are in.
class Transporter {
 public:
  explicit Transporter(stage::Stage& stage) : stage_(stage) {}

  // `end` runs once, on a later tick, even when the object or the target is missing or goes on the way. The flight is
  // shorter by `time_reduction`. A second flight of an object takes over its movement; both end.
  void MoveObject(std::string_view object, std::string_view target, Action end, Seconds time_reduction = 0);
  // The objects stay where they are, and no end action runs.
  void StopAll();

 private:
  friend class Scene;

  struct Flight {
    Object object;
    Object target;
    Vec2 from;  // on the screen
    Vec2 to;
    Seconds length = 0;
    Seconds elapsed = 0;
    Action end;
  };

  void Advance(Seconds elapsed);
  void RunArrivals();

  stage::Stage& stage_;
  std::vector<Flight> flights_;
};

}  // namespace curio
