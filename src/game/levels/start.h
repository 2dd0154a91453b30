#pragma once

#include <string_view>

#include "game/ports/level_modules.h"

namespace curio {
class Context;
}

namespace curio::levels {

// Where the game layer begins, at launch and after every level switch: builds the common runtime in the emptied level
// and starts the level of `point`, which is "menu" (also when empty), "level1" or "test".
void Start(Context& context, std::string_view point, const StartParam& param);

}  // namespace curio::levels
