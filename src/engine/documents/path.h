#pragma once

#include <string_view>

#include "base/value.h"

namespace curio {

// "food" of "food.count".
inline std::string_view FirstComponent(std::string_view path) { return path.substr(0, path.find('.')); }

// Follows field names and list positions, joined by dots. A path that leads nowhere gives nothing; the empty one
// `root`.
const Value& ValueAtPath(const Value& root, std::string_view path);

}  // namespace curio
