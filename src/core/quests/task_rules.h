#pragma once

#include <string_view>

namespace curio::core {

struct Deed;

// Whether the deed counts for a task of that type, be it of the story, a generated or a daily quest, the monthly
// tasks or the mini event. An empty target takes any.
bool DeedCountsFor(const Deed& deed, std::string_view task_type, std::string_view target);

}  // namespace curio::core
