#pragma once

#include <string>

#include "base/value.h"

namespace curio {

// The name under which a friend's record {name, from, facebookName} is shown.
std::string GetNameFriend(const Value& profile);

}  // namespace curio
