/*
 * Lists the player's waiting rewards by id, and describes one by joining it with the content's
 * item of the same name or with the map object it came from.
 */
#include "game/database/reward_queries.h"

namespace curio {

std::vector<int> RewardQueries::GetRewards() const {
  return Each(All("player/rewards:id"), [](const Value& reward) { return reward["id"].Int(); });
}

std::optional<RewardInfo> RewardQueries::GetRewardInfo(int id) const {
  return IfFound(Lookup("player/rewards:id", id), [this, id](const Value& reward) {
    const std::string name = reward["name"].Text();
    const Value item = Lookup("items:name", name);
    // Experience has a fixed picture; other rewards use the first one of their item, or empty text
    // if there is none.
    return RewardInfo{.id = id,
                      .name = name,
                      .count = reward["count"].Int(),
                      .res = name == "experience" ? "assets/content/items_cmn/experience" : item["res"].At(0).Text(),
                      .type = item["type"].Text()};
  });
}

// A missing reward answers nothing, but a reward with an unknown source still answers, with an
// empty type.
std::optional<RewardSource> RewardQueries::GetRewardTo(int id) const {
  return IfFound(Lookup("player/rewards:id", id), [this](const Value& reward) {
    const std::string from = reward["from"].Text();
    return RewardSource{from, Lookup("map:name", from, "type").Text()};
  });
}

}  // namespace curio
