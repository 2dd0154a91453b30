#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/text.h"

// What the core and the pet's widget have to agree on.
namespace curio {

// A player without a pet has this "pet_name", or none.
inline constexpr std::string_view kNoPet = "nil";

// The pet sleeps for as long as this time event is pending.
inline std::string PetSleepToken(std::string_view pet) { return Concat("pet_", pet, "_token"); }

// A diamond for each minute begun.
inline int PetWakingPrice(Seconds left) { return static_cast<int>(std::ceil(left / 60)); }

}  // namespace curio
