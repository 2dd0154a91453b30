#pragma once

#include <string_view>

namespace curio::core {

struct Deed;

// Whether the deed counts for a task of that type, be it of the story, a generated or a daily quest, the monthly
// tasks or the mini event. An empty target takes any.
bool DeedCountsFor(const Deed& deed, std::string_view task_type, std::string_view target);

// Whether a story quest's task of that type counts what the player's state holds, and so what was done before the
// quest was given too: an item held, an object owned, a lesson done, and with a target a zone opened, a part placed or
// a set used. Any other task counts the deeds done since it opened, but for a room that the player stands in.
bool CountsFromState(std::string_view task_type, std::string_view target);

}  // namespace curio::core
