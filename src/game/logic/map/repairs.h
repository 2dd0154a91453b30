#pragma once

#include <string_view>

#include "game/logic/access.h"

namespace curio {

// logic().repairs(): the buttons "btn_<main name>_repair" over the gates of what can be bought or unlocked now.
class Repairs : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // `kind` is the map object's type. Fires "logic:btn_repair_add".
  void ButtonRepairAdd(std::string_view room, std::string_view object, std::string_view kind);
  void ButtonRepairRemove(std::string_view room, std::string_view object);
};

}  // namespace curio
