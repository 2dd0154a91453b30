/*
 * Chooses which items of a scene are to be found and where each lies, and turns such tasks into
 * Value lists, back again and into object names. The draw shuffles the items and gives each a
 * random place that no earlier one took. Shared places come in only when the free ones run out.
 */
#include "game/scenes/play/task_draw.h"

#include <algorithm>
#include <set>

#include "base/random.h"
#include "base/text.h"
#include "game/runtime/names.h"

namespace curio::scenes {

std::vector<HoTask> DrawTasks(const HoTaskPositions& positions, int needed, Random& random) {
  std::vector<std::pair<std::string, std::vector<int>>> items(positions.begin(), positions.end());
  random.Shuffle(items);

  std::vector<HoTask> tasks;
  std::vector<HoTask> waiting;
  std::set<int> taken;
  for (auto& [item, places] : items) {
    if (std::ssize(tasks) >= needed) break;
    if (places.empty()) continue;
    const int first_place = places.front();
    // Only this function's own copy shrinks here. An item left with no place still needs
    // first_place, which is why that is read beforehand.
    std::erase_if(places, [&taken](int place) { return taken.contains(place); });
    if (places.empty()) {
      waiting.push_back({item, first_place});
    } else {
      tasks.push_back({item, random.Pick(places)});
      taken.insert(tasks.back().pos);
    }
  }

  random.Shuffle(waiting);
  // With 5 needed, 3 drawn and 1 waiting this gives 1. The lower bound covers a negative needed.
  const auto missing = std::clamp<std::ptrdiff_t>(needed - std::ssize(tasks), 0, std::ssize(waiting));
  tasks.insert(tasks.begin(), waiting.begin(), waiting.begin() + missing);
  return tasks;
}

std::vector<HoTask> ParseHoTasks(const Value& list) {
  std::vector<HoTask> tasks;
  for (const Value& task : list.Items()) tasks.push_back({task["itm"].Text(), task["pos"].Int()});
  return tasks;
}

Value HoTasksToValue(const std::vector<HoTask>& tasks) {
  Value list = List{};
  for (const HoTask& task : tasks) list.Append(Record{{"itm", task.itm}, {"pos", task.pos}});
  return list;
}

std::string ItemObjectName(const std::string& room, const HoTask& task) {
  return Concat("itm_", GetObjectName(room), '_', task.itm, '_', task.pos);
}

}  // namespace curio::scenes
