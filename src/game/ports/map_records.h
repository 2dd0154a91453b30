#pragma once

#include <optional>
#include <string_view>

namespace curio {

// Stored as "MOS_Unavailable", "MOS_Available" (it can be repaired or bought now) and "MOS_Owned".
enum class MapObjectState { kUnavailable, kAvailable, kOwned };

std::optional<MapObjectState> ParseMapObjectState(std::string_view text);
std::string_view MapObjectStateName(MapObjectState state);

}  // namespace curio
