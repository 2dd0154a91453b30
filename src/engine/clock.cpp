/*
 * Adds skipped and running seconds before cutting to whole ones, so 0.6 and 0.5 count as 1.
 */
#include "engine/clock.h"

namespace curio {

Timestamp Clock::Now() const {
  return start_ + debug_offset_ + static_cast<Timestamp>(skipped_ + uptime_ + kTimeTolerance);
}

}  // namespace curio
