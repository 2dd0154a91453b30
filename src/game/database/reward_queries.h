#pragma once

#include "game/database/query_family.h"

namespace curio {

// A reward that waits to be collected.
struct RewardInfo {
  int id = 0;
  std::string name;  // the item
  int count = 0;
  std::string res;
  std::string type;  // the item's
};

// Where a reward came from. The type is empty when that is no map object.
struct RewardSource {
  std::string name;
  std::string type;
};

// database().rewards(): the player's reward list.
class RewardQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  // The ids, ascending.
  std::vector<int> GetRewards() const;
  std::optional<RewardInfo> GetRewardInfo(int id) const;
  std::optional<RewardSource> GetRewardTo(int id) const;
};

}  // namespace curio
