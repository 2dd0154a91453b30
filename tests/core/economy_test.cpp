/*
 * Checks purchases, experience, rewards, the sale of map objects and first-day gifts against a
 * small pack of items, levels and places defined here. Requests go in as messages, and the results
 * are read from the answers, the recorded events and the item counts. Money and items change at
 * once when something is bought, while a reward is first queued and only credited when its pick-up
 * is reported. Restarts show what reaches the save.
 */
#include "core/economy/profile.h"
#include "core/economy/rewards.h"
#include "core/map/map_objects.h"
#include "core/rules_fixture.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

class EconomyTest : public RulesTest {
 protected:
  EconomyTest() {
    const auto price = [](int count) { return Record{{"currency", "diamond"}, {"count", count}}; };
    // The expected numbers rest on these values: 500 coins and 20 diamonds at the start, and a
    // wand for 4 diamonds. The seal has no price and begins locked, and "surprise" has a single
    // choice so that a random draw can be predicted.
    collections_["items"] = List{Record{{"name", "coin"}, {"start_count", 500}},
                                 Record{{"name", "diamond"}, {"start_count", 20}},
                                 Record{{"name", "experience"}},
                                 Record{{"name", "wand"}, {"price", price(4)}},
                                 Record{{"name", "seal"}, {"locked", true}, {"day_limit", 3}},
                                 Record{{"name", "surprise"}, {"choices", List{"wand"}}}};
    // Two rows only. A player who reaches level 3 gets the reward of the last row again.
    collections_["logic_settings_player_levels"] = List{Record{{"level", 1}, {"rewards", ToValue({{"coin", 10}})}},
                                                        Record{{"level", 2}, {"rewards", ToValue({{"wand", 1}})}}};
    // The gate asks for level 1, 100 coins and a seal all at once, which lets the sale test fail
    // on one term after another. The yard is owned from the start and is not a room.
    collections_["map"] = List{
        Record{
            {"name", "rm_gate"}, {"type", "room"}, {"unlock_level", 1}, {"unlock_coins", 100}, {"unlock_item", "seal"}},
        Record{{"name", "ho_yard"}, {"type", "ho"}, {"start_state", "MOS_Owned"}}};
    Launch();
  }
};

TEST_F(EconomyTest, APurchaseIsChargedCreditedAndAnnounced) {
  // Three wands at 4 diamonds cost 12, so 20 diamonds become 8. The stats event carries only the
  // value that changed.
  const Value answer = Send("Request_Logic_TryBuyItem", Record{{"name", "wand"}, {"count", 3}});
  EXPECT_EQ(answer, (Record{{"result", true}, {"name", "wand"}, {"count", 3}}));
  EXPECT_THAT(Sent("Event_Logic_PlayerDiamondCountChanged"),
              ElementsAre(Record{{"name", "diamond"}, {"count", 8}, {"delta", -12}}));
  EXPECT_THAT(Sent("Event_Logic_PlayerStatsChanged"), ElementsAre(Record{{"diamonds", 8}}));
  EXPECT_THAT(Sent("Event_Logic_PlayerItemCountChanged"),
              ElementsAre(Record{{"name", "wand"}, {"count", 3}, {"delta", 3}}));

  // No count is given, so one wand is bought. Paid in coins it costs 400: 500 become 100, and the
  // wands go from 3 to 4.
  Send("Request_Logic_TryBuyItem", Record{{"name", "wand"}, {"currency", "coin"}});
  Restart();
  EXPECT_EQ(Count("wand"), 4);
  EXPECT_EQ(Count("coin"), 100);
  EXPECT_EQ(Count("diamond"), 8);
}

TEST_F(EconomyTest, ARefusedPurchaseChangesNothing) {
  // The count of 1 << 30 is there for its price: times 4 it is 2 to the power of 32, which is 0 in
  // 32 bits, and the purchase would look free. The other rows have a count that is not positive, a
  // currency that is none, an item without a price, an unknown or absent name, and a price too
  // high for the purse.
  for (const Value& request : std::vector<Value>{
           Record{{"name", "wand"}, {"count", 0}}, Record{{"name", "wand"}, {"count", -2}},
           Record{{"name", "wand"}, {"count", 1 << 30}}, Record{{"name", "wand"}, {"currency", "seal"}},
           Record{{"name", "seal"}}, Record{{"name", "nonsense"}}, Record{}, Record{{"name", "wand"}, {"count", 6}}}) {
    EXPECT_FALSE(Send("Request_Logic_TryBuyItem", request)["result"].Flag(true)) << request;
  }
  EXPECT_EQ(Count("wand"), 0);
  EXPECT_EQ(Count("diamond"), 20);
  // Only the last request gets as far as comparing purse and price: 6 wands cost 24 and 20 are
  // held. The others are refused without this event.
  EXPECT_THAT(Sent("Event_Logic_NotEnoughItem"),
              ElementsAre(Record{{"item", "diamond"}, {"count", 20}, {"need_count", 24}}));
  // Entries of the same currency must be added up. Each 300 alone could be paid from 500 coins,
  // but together they make 600.
  EXPECT_FALSE(Get<Economy>().Spend({{"coin", 300}, {"coin", 300}}));
}

TEST_F(EconomyTest, ExperienceCrossesSeveralLevelsWithTheirRewards) {
  // One point short of the first level, which begins at 80, so the event reports experience alone.
  Get<Profile>().AddExperience(79);
  EXPECT_THAT(Sent("Event_Logic_PlayerStatsChanged"), ElementsAre(Record{{"exp", 79}}));

  sent_.clear();
  // 79 and 401 make 480, the exact start of level 3. Reaching the lower bound is enough, and the
  // three levels passed are announced one by one, each with its reward.
  Get<Profile>().AddExperience(401);
  EXPECT_EQ(Sent("Event_Logic_PlayerStatsChanged").at(0),
            (Record{{"exp", 480}, {"exp_min", 480}, {"exp_max", 800}, {"level", 3}}));
  ASSERT_EQ(Sent("Event_Logic_PlayerLevelUp").size(), 3u);
  EXPECT_EQ(Sent("Event_Logic_PlayerLevelUp")[0], (Record{{"level", 1}, {"rewards", ToValue({{"coin", 10}})}}));
  EXPECT_EQ(Count("coin"), 510);
  // One wand is for level 2 and one for level 3, which has no row of its own.
  EXPECT_EQ(Count("wand"), 2);
  EXPECT_FALSE(Send("Request_Logic_CheatGetExperience", Record{{"count", 500}})["result"].Flag());
}

TEST_F(EconomyTest, ARewardIsCreditedOnceAndItsIdNeverReturns) {
  // Granting only queues the reward and returns its id; the coins stay at 500 until the pick-up is
  // reported.
  const std::optional<int> id = Get<Rewards>().Grant("coin", 5, "ho_yard");
  EXPECT_THAT(Sent("Event_Logic_NewReward"), ElementsAre(Record{{"id", id}}));
  EXPECT_EQ(Count("coin"), 500);

  // An empty id, an unknown one, the id as text and the id itself are reported in turn, and only
  // one credit comes of it all. The item is taken from the queued reward and not from the message:
  // 5 coins are added although the message says diamond.
  for (const Value& reported : std::vector<Value>{{}, 99, Value(id).Text(), id})
    Send("Event_Logic_RewardAddComplete", Record{{"name", "diamond"}, {"id", reported}});
  EXPECT_EQ(Count("coin"), 505);
  EXPECT_EQ(Count("diamond"), 20);
  EXPECT_THAT(bare_->All("player/rewards"), IsEmpty());

  Restart();
  // The queue is empty after the restart, yet the new id is higher than the old one, so a late
  // report cannot hit another reward. An empty optional compares less than any value, so a failed
  // grant would fail this check too.
  EXPECT_GT(Get<Rewards>().Grant("coin", 5, ""), id);
  EXPECT_FALSE(Get<Rewards>().Grant("coin", 0, ""));
  EXPECT_FALSE(Get<Rewards>().Grant("nonsense", 1, ""));
}

TEST_F(EconomyTest, AnAddedRewardWaitsToBePickedUp) {
  const int coins = Count("coin");
  // Of the three commands only the first names a known item and a positive count, so one reward is
  // announced.
  Send("Command_GameModel_AddReward", Record{{"item", "coin"}, {"count", 50}});
  Send("Command_GameModel_AddReward", Record{{"item", "nonsense"}, {"count", 1}});
  Send("Command_GameModel_AddReward", Record{{"item", "coin"}, {"count", 0}});
  EXPECT_EQ(Sent("Event_Logic_NewReward").size(), 1u);
  EXPECT_EQ(Count("coin"), coins);
  CollectRewards();
  EXPECT_EQ(Count("coin"), coins + 50);
}

TEST_F(EconomyTest, ARandomPrizeIsOneOfItsChoices) {
  // The answer names the item that was drawn, and the count of 2 applies to that item.
  EXPECT_EQ(Send("Event_AddReward", Record{{"name", "surprise"}, {"count", 2}, {"random", true}})["item"], "wand");
  EXPECT_FALSE(Send("Event_AddReward", Record{{"name", "nonsense"}}).Has("item"));
  CollectRewards();
  EXPECT_EQ(Count("wand"), 2);
}

TEST_F(EconomyTest, TheLayerUnlocksItemsAndReadsTheirLimits) {
  QmItem& qm = core_->qm().Get<QmItem>();
  EXPECT_TRUE(Get<Economy>().IsUnlocked("wand"));
  EXPECT_FALSE(Get<Economy>().IsUnlocked("seal"));
  qm.SetUnlocked("seal", true);
  EXPECT_TRUE(Get<Economy>().IsUnlocked("seal"));
  EXPECT_EQ(qm.GetDayLimit("seal"), 3);
}

TEST_F(EconomyTest, AMapObjectIsSoldOnceAndOnlyWhenEveryTermIsMet) {
  // Each call is a real attempt to buy, and an empty error means that the object was sold. The
  // order of the calls follows the order in which the terms are met: offered, level, cost.
  const auto refusal = [this] { return SendName("Request_Logic_TryOwnMapObject", "rm_gate")["error"].Text(); };
  EXPECT_EQ(refusal(), "unavailable");
  Get<MapObjects>().Offer("rm_gate");
  EXPECT_EQ(refusal(), "level");
  // Reaching level 1 also pays 10 coins, hence 510. That covers the 100 coins, so the "cost"
  // refusal is due to the seal, and nothing is charged for it.
  Get<Profile>().AddExperience(80);
  EXPECT_EQ(refusal(), "cost");
  EXPECT_EQ(Count("coin"), 510);

  Get<Economy>().Add("seal", 1);
  EXPECT_EQ(refusal(), "");
  // Offering an owned object must not put it back on sale. The event list below would show a third
  // change if it did.
  Get<MapObjects>().Offer("rm_gate");
  EXPECT_EQ(refusal(), "owned");
  EXPECT_EQ(Count("coin"), 410);
  EXPECT_EQ(Count("seal"), 0);
  EXPECT_THAT(Sent("Event_Logic_MapObjectStateChanged"),
              ElementsAre(Record{{"name", "rm_gate"}, {"state", "MOS_Available"}},
                          Record{{"name", "rm_gate"}, {"state", "MOS_Owned"}}));
}

TEST_F(EconomyTest, OnlyAMapRoomIsRememberedAsTheCurrentOne) {
  // The room comes first on purpose: if the yard or the unknown place were remembered, it would
  // replace the gate.
  for (const char* place : {"rm_gate", "ho_yard", "rm_nowhere"}) SendName("Event_Logic_RoomEntered", place);
  Restart();
  EXPECT_EQ(Get<MapObjects>().CurrentRoom(), "rm_gate");
}

}  // namespace
}  // namespace curio::core

namespace curio::core {
namespace {

class FirstDayAvatarsTest : public RulesTest {
 protected:
  // Replaces the item pack; a running core is not affected until the test launches or restarts it.
  // With fox_start at 0 the fox is an ordinary avatar, with 1 a first-day gift.
  void Pack(int fox_start) {
    collections_["items"] = List{Record{{"name", "avatar_owl"}, {"type", "IT_Avatar"}, {"start_count", 1}},
                                 Record{{"name", "avatar_fox"}, {"type", "IT_Avatar"}, {"start_count", fox_start}}};
  }
};

// A player's own from the first day, and given once: one that is gone later stays gone, and one that the pack makes
// a first-day avatar after the save was written is given once to that save.
TEST_F(FirstDayAvatarsTest, AreGivenOnceNotAtEveryStartThatFindsNone) {
  Pack(0);
  Launch();
  EXPECT_EQ(Count("avatar_owl"), 1);
  EXPECT_EQ(Count("avatar_fox"), 0);
  Get<Economy>().Take("avatar_owl", 1);
  Restart();
  EXPECT_EQ(Count("avatar_owl"), 0);

  // The existing save has never been given the fox, so the changed pack hands it out at this
  // restart. The owl, given and taken earlier, does not return.
  Pack(1);
  Restart();
  EXPECT_EQ(Count("avatar_fox"), 1);
  Get<Economy>().Take("avatar_fox", 1);
  // Two restarts, so that the note of the gift must also survive being loaded and carried on once
  // more.
  Restart();
  Restart();
  EXPECT_EQ(Count("avatar_fox"), 0);
  EXPECT_EQ(Count("avatar_owl"), 0);
}

}  // namespace
}  // namespace curio::core
