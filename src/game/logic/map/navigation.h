#pragma once

#include <optional>
#include <string_view>

#include "game/logic/access.h"
#include "game/ports/location.h"

namespace curio {

// logic().navigation(): leads the player to a place.
class Navigation : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Opens the right screen, or walks to the deepest owned room on the way and points at the next gate. Does nothing
  // when it is given nothing or finds no way.
  void GotoObject(const std::optional<LocationInfo>& location);
  // Where the item can be got.
  std::optional<LocationInfo> FindItemLocation(std::string_view item);
};

}  // namespace curio
