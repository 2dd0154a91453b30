#pragma once

#include <string_view>

#include "base/callback.h"
#include "engine/scene/object.h"
#include "game/runtime/time_parts.h"

namespace curio {

// Shows a time as a mechanical counter does. Each digit is a strip of glyphs behind a slit: 0 up to its largest value,
// `pitch` apart downward, with a spare copy of the largest above the 0 so that a wrap rolls on in the same direction.
struct DigitStrips {
  void CountDown(const TimeParts& time, bool instant) const { Roll(time, instant, false); }
  void CountUp(const TimeParts& time, bool instant) const { Roll(time, instant, true); }
  void Roll(const TimeParts& time, bool instant, bool upward) const;

  // Answers the strip "h1", "h2", "m1", "m2", "s1" or "s2".
  Callback<Object(std::string_view digit)> strip;
  double pitch = 0;
  bool has_hours = true;
};

}  // namespace curio
