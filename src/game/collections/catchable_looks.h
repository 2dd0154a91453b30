#pragma once

#include <string>

#include "game/collections/catchable_kind.h"

namespace curio::collections {

// The part of a cycle's animation function that comes before its variant, and the resource that the group's flight
// takes (empty for the template's own).
struct GroupLook {
  std::string prefix;
  std::string resource;
};

// How a group of a season's catchables flies: a group that the tables do not know flies under its own name, on the
// template's picture.
GroupLook LookOf(Season season, const std::string& group);

}  // namespace curio::collections
