#pragma once

#include <string>
#include <vector>

#include "core/economy/rewards.h"
#include "engine/documents/db_query.h"
#include "game/logic/logic.h"
#include "game/logic/rewards/rewards.h"
#include "support/game_test.h"

namespace curio::test {

class LogicTest : public GameTest {
 protected:
  Logic& logic() const { return LogicOf(context()); }

  // Writes a record of the player's before the game starts.
  void Seed(std::string collection, Value record) {
    BeforeStart([=, this] { Query(DbQuery::Insert(collection, record)); });
  }

  // Has the core grant a reward, and answers the name of its sprite.
  std::string Grant(const std::string& item, int count, const std::string& from = "") {
    return RewardData{.id = Core<core::Rewards>().Grant(item, count, from), .name = item}.SpriteName();
  }

  // Grants a reward and waits until it has landed.
  std::string Drop(const std::string& item, int count) {
    const std::string sprite = Grant(item, count);
    logic().rewards().ExecuteRewardQueue();
    player.Wait(0.8);
    return sprite;
  }
};

}  // namespace curio::test
