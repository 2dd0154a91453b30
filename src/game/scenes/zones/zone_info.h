#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ports/scene_results.h"

namespace curio {
class Database;
class Documents;
}  // namespace curio

namespace curio::scenes {

struct ZzRequirement {
  std::string item_name;
  std::string item_res;
  int item_count_player = 0;
  int item_count_need = 1;
};

// What a zoom zone takes, and those of its rewards that the player has unlocked.
struct ZzMapInfo {
  std::vector<ZzRequirement> required_items;
  std::vector<HoReward> reward_items;
};

// `zone` is the name of its record on the map.
ZzMapInfo ReadZzMapInfo(Documents& documents, Database& database, std::string_view zone);

}  // namespace curio::scenes
