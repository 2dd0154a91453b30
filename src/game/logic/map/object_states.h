#pragma once

#include <string_view>

#include "game/logic/access.h"

namespace curio {

// logic().object_states(): gives each map object the look and the tap action of its state.
class ObjectStates : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // The taps of an owned zoom zone and of an owned building.
  void GotoZz(std::string_view zone, std::string_view skin = {});
  void GotoBld(std::string_view building);

  // These take a character's map object. The second is the tap of one who has no quest for the player.
  void TryOwnChar(std::string_view character);
  void CharNoQuests(std::string_view character);
};

}  // namespace curio
