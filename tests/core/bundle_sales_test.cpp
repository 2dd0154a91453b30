/*
 * Checks which bundles are offered, when the list is announced and what buying does, on a small
 * set of documents written before Launch. Announcements begin once a level has loaded, so each
 * test sends that event before it reads one. The requests and the clock then change the list, and
 * the recorded events and counts show the result.
 */
#include "core/store/bundle_sales.h"
#include "core/economy/profile.h"
#include "core/rules_fixture.h"
#include "engine/clock.h"

namespace curio::core {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

class BundleSalesTest : public RulesTest {
 protected:
  BundleSalesTest() {
    collections_["items"] =
        List{Record{{"name", "coin"}, {"start_count", 100}}, Record{{"name", "diamond"}, {"start_count", 30}},
             Record{{"name", "essence"}}, Record{{"name", "experience"}}, Record{{"name", "wand"}}};
    collections_["logic_settings_player_levels"] = List{Record{{"level", 1}, {"rewards", List{}}}};
    // Fields in `extra` are laid over the shared record. Each bundle holds 2 wands and a coin
    // entry without a count, which is paid out as 1.
    const auto bundle = [](int id, int price, const Value& extra) {
      Value record = Record{{"id", id},
                            {"name", Concat("str_bundle_", id)},
                            {"icon", "kit"},
                            {"items", List{Record{{"name", "wand"}, {"count", 2}}, Record{{"name", "coin"}}}},
                            {"price", Record{{"currency", "diamond"}, {"count", price}}}};
      for (const Field& field : extra.Fields()) record.Set(field.key, field.value);
      return record;
    };
    // Three kinds of offer: one open at once, one that needs level 1, and one that lasts 100
    // seconds.
    collections_["bundle_sales"] = List{bundle(1, 20, Record{{"show", true}}), bundle(2, 0, Record{{"level", 1}}),
                                        bundle(3, 50, Record{{"duration", 100}})};
    Launch();
  }

  std::vector<int> Ids(const Value& announcement) const {
    std::vector<int> ids;
    for (const Value& bundle : announcement["bundles"].Items()) ids.push_back(bundle["id"].Int());
    return ids;
  }
  // Needs at least one announcement recorded, because back() must not be called on an empty list.
  std::vector<int> LastAnnounced() const { return Ids(Sent("Event_BundleSales_Updated").back()); }
  Value Buy(int id) { return Send("Request_BundleSales_TryBuyBundle", Record{{"id", id}}); }
  // Adds to the offset already set, so calls add up: 60 and then 40 reach 100. The tick lets the
  // rules notice the new time.
  void Pass(Seconds time) {
    Clock& clock = bare_->engine().clock();
    clock.SetDebugOffset(clock.debug_offset() + static_cast<Timestamp>(time));
    core_->Tick(0.1);
  }
};

TEST_F(BundleSalesTest, TheListGoesOutWhenALevelHasLoadedAndFollowsTheLevelAndTheClock) {
  core_->Tick(0.1);
  EXPECT_THAT(Sent("Event_BundleSales_Updated"), IsEmpty());
  Send("Event_Level_LoadingComplete");
  // Bundle 2 is missing until the experience below brings the player to level 1.
  EXPECT_THAT(LastAnnounced(), ElementsAre(1, 3));
  const Value first = Sent("Event_BundleSales_Updated").back()["bundles"].At(0);
  EXPECT_EQ(first["resources"], (Record{{"icon", "kit"}, {"show", true}}));
  EXPECT_FALSE(first.Has("time"));
  EXPECT_EQ(Sent("Event_BundleSales_Updated").back()["bundles"].At(1)["time"].Number(), 100);

  Get<Profile>().AddExperience(80);
  core_->Tick(0.1);
  EXPECT_THAT(LastAnnounced(), ElementsAre(1, 2, 3));
  Pass(60);
  // Time passing without a change to the offers sends nothing new.
  EXPECT_EQ(Sent("Event_BundleSales_Updated").size(), 2u);
  Pass(40);
  EXPECT_THAT(LastAnnounced(), ElementsAre(1, 2));
}

TEST_F(BundleSalesTest, ABundleIsPaidForOnceAndItsItemsWaitOnTheMap) {
  Send("Event_Level_LoadingComplete");
  // Forgets the events of loading, so that the counts below belong to the purchase.
  sent_.clear();
  EXPECT_TRUE(Buy(1)["result"].Flag());
  EXPECT_EQ(Count("diamond"), 10);
  EXPECT_EQ(Count("wand"), 0);
  EXPECT_THAT(LastAnnounced(), ElementsAre(3));
  // One reward for each of the bundle's two items. They reach the counts only when collected,
  // which is why there are no wands before.
  EXPECT_EQ(Sent("Event_Logic_NewReward").size(), 2u);
  CollectRewards();
  EXPECT_EQ(Count("wand"), 2);
  EXPECT_EQ(Count("coin"), 101);

  // The fallback of true means that an answer without a result fails the check; it must plainly
  // say no.
  EXPECT_FALSE(Buy(1)["result"].Flag(true));
  Restart();
  EXPECT_FALSE(Buy(1)["result"].Flag(true));
  EXPECT_EQ(Count("diamond"), 10);
}

TEST_F(BundleSalesTest, ItRefusesWhatIsNotOfferedAndWhatThePlayerCannotPay) {
  Send("Event_Level_LoadingComplete");
  // No id, an unknown one, text that merely begins with a valid number, and a bundle above the
  // player's level.
  for (const Value& request :
       std::vector<Value>{Record{}, Record{{"id", 9}}, Record{{"id", "1x"}}, Record{{"id", 2}}}) {
    EXPECT_FALSE(Send("Request_BundleSales_TryBuyBundle", request)["result"].Flag(true)) << request;
  }
  EXPECT_FALSE(Buy(3)["result"].Flag(true));
  // Exactly one such event, from bundle 3 with 30 diamonds against a price of 50. The four
  // refusals before it sent none.
  EXPECT_THAT(Sent("Event_Logic_NotEnoughItem"),
              ElementsAre(Record{{"item", "diamond"}, {"count", 30}, {"need_count", 50}}));
  EXPECT_EQ(Count("diamond"), 30);
  EXPECT_THAT(Sent("Event_Logic_NewReward"), IsEmpty());
  EXPECT_THAT(LastAnnounced(), ElementsAre(1, 3));
}

}  // namespace
}  // namespace curio::core
