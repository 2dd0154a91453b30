#pragma once

#include <string_view>

#include "game/runtime/component.h"

namespace curio::scenes {

// Flies things between the scene and the controls of a play.
class Flights : public Component {
 public:
  using Component::Component;

  // A trail of sparks on the interface layer, in place of any object of that name.
  Object MakeTrail(std::string_view name, Vec2 position) const;
  void ToTaskPanel(const Object& flier, const Object& slot, Action arrived) const;
  void ToItem(const Object& flier, const Object& item, Seconds time_saved, Action arrived) const;

 private:
  void Move(std::string_view type, const Object& flier, const Object& target, Seconds time_saved, Action arrived) const;
};

}  // namespace curio::scenes
