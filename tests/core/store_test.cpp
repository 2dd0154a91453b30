/*
 * Buys lots by request messages and follows a purchase through its two steps: the request credits
 * the currency and replies, and a later tick sends the finished event. Failed purchases take the
 * same path but credit nothing. The fixture's lots differ in price, promotion and currency, and
 * the last test builds its own engine and core for two platforms.
 */
#include "core/rules_fixture.h"
#include "core/store/bank.h"

namespace curio::core {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

// A promoted count other than 0 is given in place of the usual one: the casket holds 20 diamonds
// but pays 25.
Value Lot(std::string_view name, std::string_view currency, int count, int promoted = 0) {
  return Record{{"name", name},
                {"name_android", Concat("android.", name)},
                {"type", "bank"},
                {"currency", currency},
                {"currency_count", count},
                {"currency_count_new", promoted},
                {"price", "$1.99"},
                {"description", "a purse"}};
}

class StoreTest : public RulesTest {
 protected:
  StoreTest() {
    collections_["items"] =
        List{Record{{"name", "coin"}, {"start_count", 100}}, Record{{"name", "diamond"}}, Record{{"name", "essence"}}};
    collections_["lots"] = List{Lot("purse", "coin", 1000), Lot("casket", "diamond", 20, 25), Lot("vial", "essence", 5),
                                Lot("sale", "coin", 500).Set("store_price", "$0.99")};
    Launch();
  }

  void Tick() { bare_->engine().Tick(1.0 / 60); }
  std::vector<Value> Finished() const { return Sent("Event_Purchase_Finished"); }
};

TEST_F(StoreTest, ReportsTheLotsAtTheStoresPricesWithoutTheirDescriptions) {
  const Value lots = Send("Request_Logic_GetBankLotsInfo")["lots"];
  ASSERT_EQ(lots.size(), 4u);
  EXPECT_EQ(lots.At(0)["price"], "$1.99");
  // A lot's store_price wins over its price of $1.99, and is then left out of the reply.
  EXPECT_EQ(lots.At(3)["price"], "$0.99");
  EXPECT_FALSE(lots.At(0).Has("description"));
  EXPECT_FALSE(lots.At(3).Has("store_price"));
}

TEST_F(StoreTest, APurchaseIsCreditedAtOnceAndFinishesOnceOnALaterTick) {
  EXPECT_TRUE(Send("Request_Logic_TryBuyBankLot", Record{{"id", "purse"}})["result"].Flag());
  // The 100 coins at the start and the purse's 1000, credited before any tick.
  EXPECT_EQ(Count("coin"), 1100);
  EXPECT_THAT(Sent("Event_Logic_PlayerStatsChanged"), ElementsAre(Record{{"coins", 1100}}));
  EXPECT_THAT(Finished(), IsEmpty());

  Tick();
  EXPECT_THAT(Finished(), ElementsAre(Record{{"result", true}, {"id", "purse"}, {"message", "delivered"}}));
  // A second tick shows that the finished purchase is neither reported nor credited again.
  Tick();
  EXPECT_EQ(Finished().size(), 1u);
  EXPECT_EQ(Count("coin"), 1100);

  // A promotion gives its own amount, and the purchase is kept.
  Send("Request_Logic_TryBuyBankLot", Record{{"id", "casket"}});
  Restart();
  EXPECT_EQ(Count("diamond"), 25);
  EXPECT_EQ(Count("coin"), 1100);
}

TEST_F(StoreTest, AFailedPurchaseSaysSoAndCreditsNothing) {
  Get<Bank>().SetDeclining(true);
  // The first request fails because the store declines. The others fail on their own account: a
  // lot of essence, a name from another platform, an unknown name and no name at all.
  const Value requests[] = {Record{{"id", "purse"}}, Record{{"id", "vial"}}, Record{{"id", "android.purse"}},
                            Record{{"id", "nonsense"}}, Record{}};
  for (const Value& request : requests) {
    EXPECT_FALSE(Send("Request_Logic_TryBuyBankLot", request)["result"].Flag(true)) << request;
    // The loop's reference is the array's own element, so comparing addresses finds the first
    // request. Declining ends after it, or it would hide the reasons for which the others fail.
    if (&request == &requests[0]) Get<Bank>().SetDeclining(false);
  }
  Tick();
  // A refused purchase also gets its finished event, so whoever waits for one is not left waiting.
  ASSERT_EQ(Finished().size(), std::size(requests));
  for (const Value& finished : Finished()) EXPECT_FALSE(finished["result"].Flag(true)) << finished;
  EXPECT_EQ(Finished()[0]["message"], "declined");
  EXPECT_EQ(Count("coin"), 100);
  EXPECT_EQ(Count("essence"), 0);
  EXPECT_THAT(Sent("Event_Logic_PlayerStatsChanged"), IsEmpty());
}

TEST(StoreSettingTest, TheStoreTakesEachPlatformsNamesAndCanBeSetToDecline) {
  for (const bool android : {false, true}) {
    DeviceProfile device = *DeviceProfile::Named(android ? "android" : "pc");
    // Set before the engine is built from the profile, since the bank takes its declining state
    // from it.
    device.configuration["store.sandbox"] = android ? "decline" : "";
    test::BareEngine bare(device);
    bare.Replace("items", List{Record{{"name", "coin"}}});
    bare.Replace("lots", List{Lot("purse", "coin", 1000)});
    MemorySaveStore save;
    Core core(bare.engine(), save);
    core.Load();
    core.Start();
    EXPECT_EQ(core.Get<Bank>().declining(), android);
    // Turned off on both platforms, so that the purchase below depends on the lot's name alone.
    core.Get<Bank>().SetDeclining(false);
    EXPECT_TRUE(bare.engine()
                    .messages()
                    .Send("Request_Logic_TryBuyBankLot", Record{{"id", "android.purse"}})["result"]
                    .Flag() == android);
    // This coin has no start_count, so the count is the purchase's 1000 or nothing.
    EXPECT_EQ(core.Get<Economy>().Count("coin"), android ? 1000 : 0);
  }
}

}  // namespace
}  // namespace curio::core
