#pragma once

#include <string>

namespace curio {

// How a layout asks for an object to be tappable. The engine only carries it; the game's tap layer gives it meaning.
struct TapWiring {
  // What a press or the pointer's entry animates: nothing, the focus glow, or the icon (smaller or larger).
  enum class Animation { kPlain = 0, kGlow = 1, kIcon = 2, kGrow = 3 };

  Animation animation = Animation::kGlow;
  double rest_scale = 1;
  // Without it the object hears press and release only.
  bool hover = true;
  // These four are empty unless declared.
  std::string cursor;      // "CURSOR_GET"
  std::string enter_type;  // "rm_reward" or "zz_reward"
  std::string command;     // the named command that a tap runs
  std::string tooltip;     // a string id
};

}  // namespace curio
