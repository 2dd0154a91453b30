/*
 * Converts map object states to their stored names and back through one table, whose positions
 * must match the enum's values.
 */
#include "game/ports/map_records.h"

#include <algorithm>
#include <array>

namespace curio {
namespace {
// In the order of MapObjectState.
constexpr std::array<std::string_view, 3> kStateNames = {"MOS_Unavailable", "MOS_Available", "MOS_Owned"};
}  // namespace

std::optional<MapObjectState> ParseMapObjectState(std::string_view text) {
  const auto name = std::find(kStateNames.begin(), kStateNames.end(), text);
  if (name == kStateNames.end()) return std::nullopt;
  // The position found is the state: "MOS_Owned" is at 2, which is kOwned.
  return static_cast<MapObjectState>(name - kStateNames.begin());
}

std::string_view MapObjectStateName(MapObjectState state) { return kStateNames[static_cast<std::size_t>(state)]; }

}  // namespace curio
