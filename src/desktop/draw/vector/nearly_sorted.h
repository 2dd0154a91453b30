// Sorting what is nearly in order already, as the edges of one row of a shape are after those of the row above.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace curio::desktop::vector {

// Sorts the items by their keys one by one into place, each after those whose keys are no greater; and all at once
// should they be so far out of order that that would take longer.
template <typename Item, typename Key>
void SortNearlySorted(std::vector<Item>& items, Key key) {
  std::size_t moves_left = 8 * items.size() + 64;
  for (std::size_t i = 1; i < items.size(); ++i) {
    if (!(key(items[i]) < key(items[i - 1]))) continue;
    Item item = items[i];
    const double at = key(item);
    std::size_t j = i;
    for (; j > 0 && at < key(items[j - 1]) && moves_left > 0; --j, --moves_left) items[j] = items[j - 1];
    items[j] = item;
    if (moves_left == 0) {
      std::ranges::sort(items, {}, key);
      return;
    }
  }
}

}  // namespace curio::desktop::vector
