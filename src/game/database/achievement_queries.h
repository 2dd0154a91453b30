#pragma once

#include "game/database/query_family.h"

namespace curio {

// An achievement of the content, joined with the player's progress on it.
struct AchievementInfo {
  std::string name;
  std::string type;
  std::string group;
  int index = 0;
  std::vector<int> stages;  // the progress that completes each

  // Absent when the player has no record of it.
  std::optional<int> value;
  std::optional<int> rewarded_stage;
};

// database().achievements()
class AchievementQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  std::optional<AchievementInfo> GetAchievement(std::string_view name) const;
  std::vector<AchievementInfo> GetAchievementsAll() const;
  // The first is for an achievement of which the player has a record, the second for one without.
  void UpdateAchievementValue(std::string_view name, int value);
  void CreateAchievement(std::string_view name, int value);
};

}  // namespace curio
