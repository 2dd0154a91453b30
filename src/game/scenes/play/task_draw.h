#pragma once

#include <string>
#include <vector>

#include "base/value.h"
#include "game/ports/content_modules.h"

namespace curio {
class Random;
}

namespace curio::scenes {

// One thing to find, and the number of the place where it lies.
struct HoTask {
  std::string itm;
  int pos = 0;

  bool operator==(const HoTask&) const = default;
};

// Draws distinct items at distinct places. If the places run out, items that found none come first, each at its first
// place. There are fewer tasks than needed only when the scene has fewer items.
std::vector<HoTask> DrawTasks(const HoTaskPositions& positions, int needed, Random& random);

std::vector<HoTask> ParseHoTasks(const Value& list);
Value HoTasksToValue(const std::vector<HoTask>& tasks);

// The object "itm_<room's name part>_<itm>_<pos>".
std::string ItemObjectName(const std::string& room, const HoTask& task);

}  // namespace curio::scenes
