/*
 * Plays rewarded-video offers through a running game: an offer is requested through the shop port,
 * its button tapped, the advertisement waited out, and the outcome read from item counts, timers
 * and sent messages. RewardedVideoTest holds the shared steps, and the pet test adds the heads-up
 * display to them. The device is chosen before the game starts; without a choice the game runs as
 * on a computer, where no offer appears. A watched offer starts a pause, so the tests skip game
 * time before they expect another.
 */
#include "engine/packets.h"
#include "engine/sound.h"
#include "engine/time_events.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/shop.h"
#include "game/runtime/cmn.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kHost[] = "btn_int_panel_top_lft_player";  // any object on the screen will do
constexpr char kButton[] = "btn_int_video_VID_BankCoin";
constexpr Seconds kPause = 15 * 60;
constexpr Seconds kAdvertisement = 2.1;
constexpr Seconds kDay = 24 * 60 * 60;
// What an advertisement earns drops on the map and flies in by itself within this time.
constexpr Seconds kRewardFlight = 26;

class RewardedVideoTest : public GameTest {
 protected:
  // The short wait lets the game act on the request, so callers can look for the button at once.
  // Offer itself checks nothing, because several tests expect that no button appears.
  void Offer(const RewardedVideoParams& params) {
    Int<ShopOperations>().ShowBtnRewardedVideo(kHost, params);
    player.Wait(0.1);
  }
  void OfferCoins() { Offer({.type = "VID_BankCoin"}); }
  // Taps the offer and waits for the advertisement to end.
  void Watch(std::string_view button = kButton) {
    // A failed tap leaves only this helper and skips the wait; the calling test goes on with the
    // failure recorded.
    ASSERT_TRUE(player.Tap(button));
    player.Wait(kAdvertisement);
  }
};

TEST_F(RewardedVideoTest, AWatchedAdvertisementPaysOnceAndPausesEveryOffer) {
  UseDevice("android");
  StartFreePlay();
  const int coins = CountOf("coin");
  OfferCoins();
  ASSERT_TRUE(IsShown(kButton));
  EXPECT_EQ(TextOf("txt_int_video_VID_BankCoin"), "Watch for 50");
  EXPECT_EQ(TextOf("txt_int_video_VID_BankCoin_left"), "3");
  EXPECT_TRUE(IsShown("spr_int_video_VID_BankCoin_item_icon"));

  ASSERT_TRUE(player.Tap(kButton));
  EXPECT_TRUE(engine().sound().paused()) << "until the advertisement has closed";
  EXPECT_TRUE(IsShown(kButton));
  EXPECT_TRUE(Sent("Event_RewardedVideo_OnAdClosed").empty());
  player.Wait(kAdvertisement);
  EXPECT_FALSE(engine().sound().paused());
  EXPECT_FALSE(IsShown(kButton));
  EXPECT_EQ(CountOf("coin"), coins) << "until the reward is picked up";
  player.Wait(kRewardFlight);
  EXPECT_EQ(CountOf("coin"), coins + 50);
  EXPECT_EQ(Sent("Event_LogRewardedVideoSeen").size(), 1u);

  // Another type is offered here, so a refusal cannot come from the count of views that
  // VID_BankCoin has used.
  Offer({.type = "VID_BankDiamond"});
  EXPECT_FALSE(IsShown("btn_int_video_VID_BankDiamond")) << "the pause holds back every type";
  SkipTime(kPause + 1);
  OfferCoins();
  EXPECT_TRUE(IsShown(kButton));
  EXPECT_EQ(TextOf("txt_int_video_VID_BankCoin_left"), "2");
  EXPECT_EQ(CountOf("coin"), coins + 50);
}

TEST_F(RewardedVideoTest, ATypeIsWatchedThreeTimesADayAndAgainTheNextDay) {
  UseDevice("ios");
  StartFreePlay();
  // Each view is followed by 901 s, one more than the pause, so the refusal of the fourth offer
  // comes from the daily count and not from the pause.
  for (int view = 0; view < 3; ++view) {
    OfferCoins();
    ASSERT_TRUE(IsShown(kButton)) << "view " << view;
    Watch();
    SkipTime(kPause + 1);
  }
  OfferCoins();
  EXPECT_FALSE(IsShown(kButton));
  Offer({.type = "VID_BankDiamond"});
  EXPECT_TRUE(IsShown("btn_int_video_VID_BankDiamond")) << "each type counts its own";

  Quit(kDay);
  StartFreePlay();
  OfferCoins();
  EXPECT_TRUE(IsShown(kButton));
  EXPECT_EQ(TextOf("txt_int_video_VID_BankCoin_left"), "3");
}

TEST_F(RewardedVideoTest, ACooldownOfferTakesItsMinuteOffTheScene) {
  UseDevice("android");
  StartFreePlay();
  // The timer's name is the token ho_carriage with ho_ before it and _cooldown after it, hence the
  // doubled ho_.
  const std::string cooldown = "ho_ho_carriage_cooldown";
  engine().time_events().Schedule(cooldown, TimeBase::kGlobal, 59, "");
  Offer({.type = "VID_CooldownHO", .token = "ho_carriage", .cur_time = 59});
  EXPECT_FALSE(IsShown("btn_int_video_VID_CooldownHO")) << "less than a minute is left";

  // The same timer is set again, now above the minute that an offer needs. The expectation at the
  // end counts from these 90 s, not from the 59 before.
  engine().time_events().Schedule(cooldown, TimeBase::kGlobal, 90, "");
  Offer({.type = "VID_CooldownHO", .token = "ho_carriage", .cur_time = 90});
  ASSERT_TRUE(IsShown("btn_int_video_VID_CooldownHO"));
  EXPECT_EQ(TextOf("txt_int_video_VID_CooldownHO"), "−1 min");
  Watch("btn_int_video_VID_CooldownHO");
  // The minute comes off what is left when the advertisement ends: 90 - 60 - 2.1 = 27.9 s. The
  // tolerance takes in the 0.1 s that Offer waits.
  EXPECT_NEAR(engine().time_events().Remaining(cooldown), 90 - 60 - kAdvertisement, 0.2) << "as it stood at the end";
}

TEST_F(RewardedVideoTest, AnAdvertisementClosedEarlyPaysNothingYetCountsAndPauses) {
  UseDevice("android");
  StartFreePlay();
  const int coins = CountOf("coin");
  OfferCoins();
  ASSERT_TRUE(player.Tap(kButton));
  // Closes the advertisement by hand before its 2.1 s are over, with a result that earns nothing.
  Send("Event_RewardedVideo_OnAdClosed", Record{{"result", false}});
  EXPECT_FALSE(IsShown(kButton));
  EXPECT_FALSE(engine().sound().paused());
  player.Wait(kAdvertisement);  // the service's own closing follows, and finds nothing tapped
  EXPECT_EQ(CountOf("coin"), coins);
  // Still one record after both closings, so the second is not counted as another view.
  ASSERT_EQ(Sent("Event_LogRewardedVideoSeen").size(), 1u);
  EXPECT_EQ(Sent("Event_LogRewardedVideoSeen")[0]["from"].Text(), "VID_BankCoin");

  OfferCoins();
  EXPECT_FALSE(IsShown(kButton));
  // Exactly the pause is enough here, since the waits after the early closing have already used a
  // little over 2 s.
  SkipTime(kPause);
  OfferCoins();
  EXPECT_EQ(TextOf("txt_int_video_VID_BankCoin_left"), "2");
}

TEST_F(RewardedVideoTest, AShareOfARewardIsRoundedUpAndTheFeatureSwitchHidesEveryOffer) {
  UseDevice("android");
  StartFreePlay();
  const int coins = CountOf("coin");
  const int diamonds = CountOf("diamond");
  // Ten percent of 45 coins is 4.5 and pays 5; ten percent of 3 diamonds is 0.3 and pays 1.
  Offer({.type = "VID_PercentRewardHO", .value = 10, .items = {{"coin", 45}, {"diamond", 3}}});
  EXPECT_EQ(TextOf("txt_int_video_VID_PercentRewardHO"), "Watch for 10% more");
  Watch("btn_int_video_VID_PercentRewardHO");
  player.Wait(kRewardFlight);
  EXPECT_EQ(CountOf("coin"), coins + 5);
  EXPECT_EQ(CountOf("diamond"), diamonds + 1);

  SkipTime(kPause + 1);
  Offer({.type = "VID_Tip", .text = "A plain offer"});
  ASSERT_TRUE(IsShown("btn_int_video_VID_Tip"));
  EXPECT_EQ(TextOf("txt_int_video_VID_Tip"), "A plain offer");
  engine().packets().SetFeature("rewarded_video", false);
  // Switching the feature off also withdraws a button already on the screen, though perhaps not at
  // once, hence the polling. The offer after it checks that no new one appears.
  ASSERT_TRUE(player.WaitUntil([&] { return !IsShown("btn_int_video_VID_Tip"); }, 10, 0.25));
  Offer({.type = "VID_Tip", .text = "A plain offer"});
  EXPECT_FALSE(IsShown("btn_int_video_VID_Tip"));
}

class RewardedVideoPetTest : public WithHud<RewardedVideoTest> {};

TEST_F(RewardedVideoPetTest, ASleepingPetIsOfferedTwentyMinutesLess) {
  // The chest has a chance of 1, so nothing is left to the draw, and the cooldown of 3600 s is
  // long enough to lose 1200 s and still be running.
  content.Add("items", List{Record{{"name", "snowgriffin"},
                                   {"type", "IT_Pet"},
                                   {"res", List{"assets/content/items_pets/snowgriffin/icon"}},
                                   {"food", Record{{"name", "trout"}, {"count", 3}}},
                                   {"cooldown", 3600},
                                   {"chance_chests", List{Record{{"name", "chest_wooden"}, {"chance", 1}}}}}});
  UseDevice("android");
  StartFreePlay();
  AdoptPet(3);
  player.Tap("btn_int_pet_active");
  player.TapWhenReady("spr_int_pet_chest");
  player.Wait(3.5);
  constexpr char kPetOffer[] = "btn_int_video_VID_CooldownPet";
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(kPetOffer); }, 3));
  EXPECT_EQ(Find(kPetOffer).position(), (Vec2{-40, 5}));
  EXPECT_EQ(TextOf("txt_int_video_VID_CooldownPet"), "−20 min");

  // Read just before the tap, because the cooldown has been running during the waits above. What
  // must remain is this value less 2.1 s of advertisement and 1200 s of reward.
  const double before = engine().time_events().Remaining("pet_snowgriffin_token");
  Watch(kPetOffer);
  EXPECT_NEAR(engine().time_events().Remaining("pet_snowgriffin_token"), before - kAdvertisement - 1200, 0.3);
}

TEST_F(RewardedVideoTest, AfterASecondBootAnAdvertisementStillPaysOnce) {
  UseDevice("android");
  StartFreePlay();
  // Counts the subscriptions that one offer adds, as the difference before and after it. The first
  // offer of each boot is measured, since that is when they are made.
  const auto subscribed_by_first_offer = [this] {
    const std::size_t before = engine().messages().SubscriptionCount();
    OfferCoins();
    return engine().messages().SubscriptionCount() - before;
  };
  EXPECT_EQ(subscribed_by_first_offer(), 2u) << "the closing for the level, the end of the pause for good";
  // The level switch ends the subscription tied to the level, so the next offer makes that one
  // anew. The one for the end of the pause lives on and must not be added again, which is why 2
  // becomes 1.
  Service<Cmn>().levels().LevelSwitch("level1");
  PlayThroughLoading();
  EXPECT_EQ(subscribed_by_first_offer(), 1u) << "the end of the pause is heard once";
  const int coins = CountOf("coin");
  Watch();
  player.Wait(kRewardFlight);
  // A closing heard twice would show here as 100 coins instead of 50.
  EXPECT_EQ(CountOf("coin"), coins + 50);
}

TEST_F(RewardedVideoTest, AComputerOffersNothingAndTheEditorPaysAtOnce) {
  StartFreePlay();
  OfferCoins();
  EXPECT_FALSE(Find(kButton).Exists());
  // The service is not even asked whether it has an advertisement.
  EXPECT_TRUE(Sent("Request_RewardedVideo_IsAvailable").empty());

  Quit();
  // Changed between Quit and the next start, so that the new game begins as the editor.
  setup.engine.device.editor = true;
  StartFreePlay();
  const int coins = CountOf("coin");
  OfferCoins();
  ASSERT_TRUE(player.Tap(kButton));
  // Only the flight of the reward is waited for, with no separate wait for an advertisement.
  player.Wait(kRewardFlight);
  EXPECT_EQ(CountOf("coin"), coins + 50);
}

}  // namespace
}  // namespace curio::test
