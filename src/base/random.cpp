/*
 * Draws repeatable numbers: every draw advances one shared state, so the order of calls decides
 * the results.
 */
#include "base/random.h"

namespace curio {

// The SplitMix64 generator.
std::uint64_t Random::Next() {
  std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return mixed ^ (mixed >> 31);
}

int Random::Int(int low, int high) {
  if (high <= low) return low;
  // Widened to 64 bits, as the span of a full int range overflows an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

double Random::Real(double low, double high) {
  // The top 53 bits, as many as a double holds exactly, make a factor from 0 to just below 1.
  return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53;
}

}  // namespace curio
