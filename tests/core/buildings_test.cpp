/*
 * Sends the requests of the ship, the troupe and the card table straight to the rules, without a
 * screen, and compares the answers with the player's counts. Each test is one running story, so
 * its steps build on what the earlier ones packed, spent or took away.
 */
#include "core/economy/economy.h"
#include "core/rules_fixture.h"

namespace curio::core {
namespace {

class BuildingsTest : public RulesTest {
 protected:
  bool Ask(std::string_view request, const Value& params = {}) { return Send(request, params)["result"].Flag(); }
  bool Pack(int box) { return Ask("Request_Logic_TryPackShipBox", Record{{"box", box}}); }
};

TEST_F(BuildingsTest, TheShipSailsOnlyWithEveryBoxPackedAndComesBackWithNewOnes) {
  Launch();
  const Value first = Send("Request_Logic_GetShipBoxes")["boxes"];
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first.At(0)["name"], "crystalball");
  // Takes away whatever there is, so the third box cannot be packed until one is added below.
  Get<Economy>().Take("homodifier", 99);
  EXPECT_TRUE(Pack(1));
  EXPECT_FALSE(Pack(1)) << "packed already";
  EXPECT_FALSE(Pack(3)) << "no candle to pack";
  EXPECT_FALSE(Pack(4));
  EXPECT_TRUE(Pack(2));
  EXPECT_FALSE(Ask("Request_Logic_TrySendShip"));
  // Boxes 1 and 2 must stay packed across the restart, as only box 3 is packed before the ship
  // sails.
  Restart();
  Get<Economy>().Add("homodifier", 1);
  EXPECT_TRUE(Pack(3));
  // Rewards still waiting are collected first, or they would be counted in with the ship's 250
  // coins.
  CollectRewards();
  const int coins = Count("coin");
  const Value sent = Send("Request_Logic_TrySendShip");
  EXPECT_TRUE(sent["result"].Flag());
  EXPECT_EQ(sent["reward"].At(0), (Record{{"name", "coin"}, {"count", 250}}));
  CollectRewards();
  EXPECT_GE(Count("coin"), coins + 250) << "and a level's reward on top";
  const Value boxes = Send("Request_Logic_GetShipBoxes");
  for (const Value& box : boxes["boxes"].Items()) EXPECT_FALSE(box["packed"].Flag());
}

TEST_F(BuildingsTest, AThrowCostsItsPriceAndPaysAsTheDieFalls) {
  Launch();
  Get<Economy>().Take("coin", 9999);
  EXPECT_FALSE(Ask("Request_Logic_TryRollTroupe")) << "no coins";
  Get<Economy>().Add("coin", 100);
  const Value troupe = Send("Request_Logic_TryRollTroupe");
  EXPECT_TRUE(troupe["result"].Flag());
  EXPECT_GE(troupe["face"].Int(), 1);
  // 100 less the price of 30, whatever the die shows, as winnings are not collected here.
  EXPECT_EQ(Count("coin"), 70);

  EXPECT_FALSE(Ask("Request_Logic_TryRollTable", Record{{"prize", 0}})) << "no prize chosen";
  const Value table = Send("Request_Logic_TryRollTable", Record{{"prize", 2}});
  ASSERT_TRUE(table["result"].Flag());
  // A 4 wins the chosen prize, diamonds here, and a 3 pays coins instead.
  EXPECT_EQ(table["won"].Flag(), table["face"].Int() >= 4);
  EXPECT_EQ(table["reward"].At(0)["name"], table["won"].Flag() ? "diamond" : "coin");
}

}  // namespace
}  // namespace curio::core
