#pragma once

#include "engine/scene/object.h"

// The check boxes of the layout template "tick_box" keep their state in the opacity of their tick.
namespace curio::settings {

inline void SetTick(const Object& tick, bool ticked) { tick.SetAlpha(ticked ? 1 : 0); }

// Flips the tick and answers the new state.
inline bool CheckBoxClick(const Object& tick) {
  const bool ticked = tick.alpha() == 0;
  SetTick(tick, ticked);
  return ticked;
}

}  // namespace curio::settings
