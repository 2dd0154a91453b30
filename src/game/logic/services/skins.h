#pragma once

#include <string>
#include <string_view>

#include "game/logic/access.h"

namespace curio {

// The name of a scene or zone without its skin: all that precedes its last digit. Not for the scenes of player rooms
// and tournaments, whose own names may hold digits.
std::string GetSlotNoSkin(std::string_view slot);

// logic().skins(): a scene or zoom zone may be shown in a skin, whose digit then follows its name.
class Skins : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // The player's skin of a "ho_", "tho_" or "zz_" slot; empty for none.
  std::string GetSkinSlot(std::string_view slot);
};

}  // namespace curio
