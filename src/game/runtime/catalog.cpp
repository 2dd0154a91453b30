/*
 * Keeps the list of module entries and finds them by path or by name, with at most one entry per
 * path.
 */
#include "game/runtime/catalog.h"

#include <algorithm>

namespace curio {

void Catalog::Add(Entry entry) {
  std::erase_if(entries_, [&](const Entry& earlier) { return earlier.path == entry.path; });
  entries_.push_back(std::move(entry));
}

void Catalog::Remove(std::string_view name) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.name == name; });
}

const Catalog::Entry* Catalog::Find(std::string_view path) const {
  const Entry* family = nullptr;
  for (const Entry& entry : entries_) {
    if (entry.name.empty()) {
      // The search goes on, since an exact entry further on wins over a family; of several
      // matching families the last one added counts.
      if (path.starts_with(entry.path)) family = &entry;
    } else if (entry.path == path) {
      return &entry;
    }
  }
  return family;
}

bool Catalog::HasName(std::string_view name) const {
  return !name.empty() && std::ranges::find(entries_, name, &Entry::name) != entries_.end();
}

}  // namespace curio
