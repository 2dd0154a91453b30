#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace curio::content {

// The objects of the player's room that more than one of its parts name: the room itself, its slots' shop and the
// panel of friends.
inline constexpr std::string_view kShop = "obj_int_prm_slotshop";
inline constexpr std::string_view kFriendsPanel = "obj_int_prm_panelfriends";

// A part of a room's slot: SlotPart("btn", "pr1", "table", "changeitem") is "btn_pr1_slot_table_changeitem".
inline std::string SlotPart(std::string_view prefix, std::string_view room, std::string_view slot,
                            std::string_view part = {}) {
  return Concat(prefix, "_", room, "_slot_", slot, part.empty() ? "" : "_", part);
}

}  // namespace curio::content
