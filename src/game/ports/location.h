#pragma once

#include <string>

namespace curio {

enum class LocationType { kSlot, kHo, kLaboratory, kGetPostOrDust, kSocial, kPet, kPlayerRoom, kDailyQuests };

// A place that the player can be led to.
struct LocationInfo {
  LocationType type = LocationType::kSlot;
  std::string target;  // by type: a map object, an item, a recipe, a scene object, or empty
};

}  // namespace curio
