/*
 * Crafts and breaks down items by request and checks the satchel afterwards. Both are judged by
 * their answer and by the counts, since a refusal must leave the ingredients alone.
 */
#include "core/economy/economy.h"
#include "core/rules_fixture.h"

namespace curio::core {
namespace {

class LaboratoryTest : public RulesTest {
 protected:
  bool Ask(std::string_view request, std::string_view name) { return SendName(request, name)["result"].Flag(); }
  bool Craft(std::string_view recipe) { return Ask("Request_Logic_TryCraftItem", recipe); }
  bool Disenchant(std::string_view item) { return Ask("Request_Logic_TryDisenchantItem", item); }
};

TEST_F(LaboratoryTest, ARecipeTakesAllItsIngredientsOrNone) {
  Launch();
  // Empties whatever stock of crystal balls the player starts with, so that the recipe lacks
  // exactly one ingredient.
  Get<Economy>().Take("crystalball", 99);
  Get<Economy>().Add("moonstone", 1);
  EXPECT_FALSE(Craft("starlamp")) << "the crystal ball is missing";
  EXPECT_EQ(Count("moonstone"), 1);
  EXPECT_FALSE(Craft("moonstone")) << "no recipe";
  EXPECT_FALSE(Craft(""));

  // Two balls but only one moonstone: the first lamp takes one of each, and the second attempt
  // fails for want of a moonstone without taking the remaining ball.
  Get<Economy>().Add("crystalball", 2);
  EXPECT_TRUE(Craft("starlamp"));
  EXPECT_FALSE(Craft("starlamp"));
  Restart();
  EXPECT_EQ(Count("starlamp"), 1);
  EXPECT_EQ(Count("moonstone"), 0);
  EXPECT_EQ(Count("crystalball"), 1);
}

TEST_F(LaboratoryTest, AnItemWithAnEssencePriceBreaksDownOneAtATime) {
  Launch();
  EXPECT_FALSE(Disenchant("phoenixkey")) << "not held";
  // Of the two keys one is broken down into 5 essence and one stays, so a request never takes the
  // whole stock.
  Get<Economy>().Add("phoenixkey", 2);
  Get<Economy>().Add("keyring", 1);
  EXPECT_FALSE(Disenchant("keyring")) << "it has no essence in it";
  EXPECT_TRUE(Disenchant("phoenixkey"));
  EXPECT_EQ(Count("phoenixkey"), 1);
  EXPECT_EQ(Count("essence"), 5);
  EXPECT_EQ(Count("keyring"), 1);
}

}  // namespace
}  // namespace curio::core
