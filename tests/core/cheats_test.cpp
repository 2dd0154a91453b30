#include "core/cheats/cheats.h"

#include "core/economy/profile.h"
#include "core/rules_fixture.h"

namespace curio::core {
namespace {

struct CheatRequest {
  const char* request;
  Value params;
};

// Each with parameters that a developer run accepts.
const std::vector<CheatRequest>& AllCheatRequests() {
  static const std::vector<CheatRequest> all{
      {"Request_Logic_CheatGetItem", Record{{"item", "coin"}, {"count", 100}}},
      {"Request_Logic_CheatGetExperience", Record{{"count", 500}}},
  };
  return all;
}

class CheatsTest : public RulesTest {
 protected:
  bool Ask(std::string_view request, const Value& params = {}) { return Send(request, params)["result"].Flag(); }
};

TEST_F(CheatsTest, OutsideADeveloperRunEveryCheatIsRefusedAndChangesNothing) {
  Launch();
  EXPECT_FALSE(Ask("Request_Logic_IsCheatsEnabled"));
  const std::vector<Value> holdings = bare_->All("player/items");
  const std::vector<Value> info = bare_->All("player/info");
  for (const auto& [request, params] : AllCheatRequests()) EXPECT_FALSE(Ask(request, params)) << request;
  EXPECT_EQ(bare_->All("player/items"), holdings);
  EXPECT_EQ(bare_->All("player/info"), info);
}

TEST_F(CheatsTest, ADeveloperRunAnswersThem) {
  device_.developer = true;
  Launch();
  EXPECT_TRUE(Ask("Request_Logic_IsCheatsEnabled"));
  const int coins = Count("coin");
  for (const auto& [request, params] : AllCheatRequests()) EXPECT_TRUE(Ask(request, params)) << request;
  EXPECT_GE(Count("coin"), coins + 100);
  EXPECT_GT(Get<Profile>().Level(), 0);
}

}  // namespace
}  // namespace curio::core
