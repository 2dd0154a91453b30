#pragma once

#include <map>
#include <string>
#include <vector>

#include "storage/content_error.h"

namespace curio::storage {

// Notices a name that two files of one table define. That is untidy rather than fatal: the first definition holds.
class Definitions {
 public:
  // `warnings` receives a line for each repeat.
  explicit Definitions(std::vector<std::string>& warnings) : warnings_(warnings) {}

  // False if the name is already defined.
  bool Add(const std::string& name, const Place& place) {
    const auto [first, is_new] = places_.try_emplace(name, place);
    if (!is_new) warnings_.push_back(place.ToText() + ": \"" + name + "\" is already at " + first->second.ToText());
    return is_new;
  }

 private:
  std::vector<std::string>& warnings_;
  std::map<std::string, Place> places_;
};

}  // namespace curio::storage
