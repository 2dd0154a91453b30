#pragma once

#include <optional>
#include <string_view>

#include "game/logic/access.h"
#include "game/ports/item_records.h"

namespace curio {

// logic().items(): what the player holds. A balance is absent when the player has never held that item.
class Items : public GameComponent {
 public:
  using GameComponent::GameComponent;

  std::optional<ItemInfo> GetItemInfo(std::string_view item);

  std::optional<int> GetPlayerCoins() { return Balance("coin"); }
  std::optional<int> GetPlayerDiamonds() { return Balance("diamond"); }
  std::optional<int> GetPlayerKeys() { return Balance("room_key"); }
  std::optional<int> GetPlayerEssences() { return Balance("essence"); }

  // Asks the core to make that item the player's pet, under the given name; answers as the core does.
  Value PetSet(std::string_view item, std::string_view game_name);

 private:
  std::optional<int> Balance(std::string_view item);
};

}  // namespace curio
