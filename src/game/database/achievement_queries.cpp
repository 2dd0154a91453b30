/*
 * Reads achievements by joining each content record with the player's record of the same name, and
 * writes the player's side alone. Both reads share one query shape and one parser, so a field
 * added to one has to be added to the other.
 */
#include "game/database/achievement_queries.h"

#include "engine/documents/db_query.h"

namespace curio {
namespace {

// The inner query runs for each achievement found: "achievements.name" is a path into the outer
// row, not a literal name.
DbQuery WithProgress(DbQuery achievements) {
  return achievements.Fields({"name", "type", "group", "index", "stages"})
      .Field("progress", DbQuery::Find("player/achievements:name").Like("achievements.name"));
}

// Without a player record "progress" is nothing, so `value` and `rewarded_stage` stay empty, which
// tells callers to create rather than update.
AchievementInfo ParseAchievement(const Value& row) {
  std::vector<int> stages;
  for (const Value& stage : row["stages"].Items()) stages.push_back(stage["value"].Int());
  return {.name = row["name"].Text(),
          .type = row["type"].Text(),
          .group = row["group"].Text(),
          .index = row["index"].Int(),
          .stages = std::move(stages),
          .value = row["progress"]["value"].AsInt(),
          .rewarded_stage = row["progress"]["rewarded_stage"].AsInt()};
}

}  // namespace

std::optional<AchievementInfo> AchievementQueries::GetAchievement(std::string_view name) const {
  return IfFound(Run(WithProgress(DbQuery::Find("achievements:name").Like(name))), ParseAchievement);
}

std::vector<AchievementInfo> AchievementQueries::GetAchievementsAll() const {
  return Each(Rows(WithProgress(DbQuery::FindAll("achievements:name"))), ParseAchievement);
}

void AchievementQueries::UpdateAchievementValue(std::string_view name, int value) {
  Run(DbQuery::Update("player/achievements:name", Record{{"value", value}}).Like(name));
}

void AchievementQueries::CreateAchievement(std::string_view name, int value) {
  // A new record starts with no stage rewarded, even if `value` already completes some.
  Run(DbQuery::Insert("player/achievements", Record{{"name", name}, {"rewarded_stage", 0}, {"value", value}}));
}

}  // namespace curio
