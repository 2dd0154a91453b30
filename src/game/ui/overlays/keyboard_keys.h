#pragma once

#include <span>
#include <string_view>

#include "base/geometry.h"

namespace curio {

struct KeyboardKey {
  enum class Role { kCharacter, kSpace, kBackspace, kReturn, kShift, kNumbers };

  std::string_view code;
  std::string_view letter;  // its label, in lower case
  std::string_view symbol;  // its label among the numbers
  Vec2 position;
  Role role = Role::kCharacter;
  double width = 82;
};

std::span<const KeyboardKey> KeyboardKeys();

}  // namespace curio
