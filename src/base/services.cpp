#include "base/services.h"

namespace curio {

Services::~Services() {
  while (!entries_.empty()) {
    const Entry last = entries_.back();
    entries_.pop_back();
    last.destroy(last.object);
  }
}

// The game is one program, so a type has one type_info and its address identifies it.
void* Services::Find(const std::type_info& type) const {
  for (const Entry& entry : entries_) {
    if (entry.type == &type) return entry.object;
  }
  return nullptr;
}

void* Services::Add(const std::type_info& type, void* object, Deleter destroy) {
  entries_.push_back({&type, object, destroy});
  return object;
}

}  // namespace curio
