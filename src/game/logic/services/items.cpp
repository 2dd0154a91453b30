/*
 * Reads the player's balances from the database and passes the choice of a pet on to the core.
 */
#include "game/logic/services/items.h"

#include "game/database/item_queries.h"

namespace curio {

std::optional<ItemInfo> Items::GetItemInfo(std::string_view item) { return database().items().GetItemInfo(item); }

Value Items::PetSet(std::string_view item, std::string_view game_name) {
  return MessageSend("Request_Logic_SetPet", Record{{"name", item}, {"game_name", game_name}});
}

std::optional<int> Items::Balance(std::string_view item) {
  const std::optional<ItemInfo> info = GetItemInfo(item);
  // Empty for an unknown item and for one without a count, which callers can tell from 0.
  return info ? info->count : std::nullopt;
}

}  // namespace curio
