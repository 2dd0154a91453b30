/*
 * Follows amulets through charging, active time and cooldown, checking the player's items,
 * modifiers and timers at each step. A charge takes its price and sets a modifier; the cooldown
 * that follows blocks another charge until it ends or is bought off.
 */
#include "game/models/amulet_model.h"

#include "engine/time_events.h"
#include "game/models/models_fixture.h"
#include "game/ports/qm.h"

namespace curio::test {
namespace {

constexpr char kAmulet[] = "amulet_ho_cooldown_cancel";

class AmuletModelTest : public ModelTest {
 protected:
  AmuletModel& amulets() { return Get<AmuletModel>(); }
  // The 8 is what the lookup gives when no modifier applies, so 0 means the amulet is working and
  // 8 that it is not.
  double SkipPrice() { return context().qm().Get<QmModifier>().Get("MET_HoCooldownPrice", 8); }
};

TEST_F(AmuletModelTest, AChargeWorksThenCoolsDownAlsoWhileTheGameIsClosed) {
  content.Add("achievements",
              List{Record{{"name", "charmer"}, {"type", "AT_UseAmulets"}, {"stages", List{Record{{"value", 1}}}}}});
  StartFreePlay();
  GiveItem("magicenergy", 9);
  // The charge costs 10, so 9 is refused.
  EXPECT_FALSE(amulets().TryCharge(kAmulet));
  GiveItem("magicenergy", 10);
  ASSERT_TRUE(amulets().TryCharge(kAmulet));
  EXPECT_EQ(CountOf("magicenergy"), 0);
  EXPECT_EQ(SentField("Event_Logic_AchievementStage", "name"), List{"charmer"});
  EXPECT_NEAR(amulets().GetAmuletActiveTime(kAmulet), 900, 0.01);
  EXPECT_EQ(SkipPrice(), 0);
  EXPECT_FALSE(amulets().TryDropCooldown(kAmulet));

  // The 1000 seconds away outlast the 900 of active time, so the modifier is gone and the cooldown
  // has begun.
  Quit(1000);
  StartFreePlay();
  // Pays for another charge in advance, so the refusal below is due to the cooldown.
  GiveItem("magicenergy", 10);
  EXPECT_EQ(SkipPrice(), 8);
  EXPECT_EQ(Query(DbQuery::FindAll("player/modifiers")), List());
  EXPECT_TRUE(amulets().IsAmuletCooldown(kAmulet));
  EXPECT_FALSE(amulets().TryCharge(kAmulet));

  // With 61 seconds left the price is 3 diamonds, so 2 are refused and 3 are used up.
  engine().time_events().SetRemaining("amulet_ho_cooldown_cancel_cooldown", 61);
  EXPECT_EQ(amulets().GetAmuletDropCooldownPrice(kAmulet), (ItemPrice{"diamond", 3}));
  GiveItem("diamond", 2);
  EXPECT_FALSE(amulets().TryDropCooldown(kAmulet));
  GiveItem("diamond", 3);
  EXPECT_TRUE(amulets().TryDropCooldown(kAmulet));
  EXPECT_EQ(CountOf("diamond"), 0);
  EXPECT_TRUE(amulets().TryCharge(kAmulet));
}

TEST_F(AmuletModelTest, ARefusedChargeCostsNothing) {
  // One coin is affordable, so each refusal comes from what the amulet lacks: a cooldown, a
  // modifier or any record.
  const Record base{{"type", "IT_Amulet"}, {"disabled", true}, {"price", Record{{"currency", "coin"}, {"count", 1}}}};
  content.Add("items", List{Value(base).Set("name", "no_cooldown").Set("modifier", "MET_HoCooldown"),
                            Value(base).Set("name", "no_modifier").Set("cooldown", Record{{"time", 60}})});
  StartFreePlay();
  const int coins = CountOf("coin");
  for (const char* amulet : {"no_cooldown", "no_modifier", "no_record"}) {
    EXPECT_FALSE(amulets().TryCharge(amulet)) << amulet;
    EXPECT_FALSE(amulets().IsAmuletActive(amulet) || amulets().IsAmuletCooldown(amulet)) << amulet;
  }
  EXPECT_EQ(CountOf("coin"), coins);
  EXPECT_THAT(amulets().GetAllAmulets(),
              testing::Each(testing::Field(&AmuletInfo::name, testing::StartsWith("amulet_"))));
}

}  // namespace
}  // namespace curio::test
