#include "engine/clock.h"

namespace curio {

Timestamp Clock::Now() const { return start_ + debug_offset_ + static_cast<Timestamp>(uptime_ + kTimeTolerance); }

}  // namespace curio
