#include "engine/sound.h"
#include "engine/time_events.h"
#include "game/ports/shop.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kHost[] = "btn_int_panel_top_lft_player";  // any object on the screen will do
constexpr char kButton[] = "btn_int_video_VID_BankCoin";
constexpr Seconds kPause = 15 * 60;
constexpr Seconds kAdvertisement = 2.1;
constexpr Seconds kDay = 24 * 60 * 60;

class RewardedVideoTest : public GameTest {
 protected:
  void Offer(const RewardedVideoParams& params) {
    Int<ShopOperations>().ShowBtnRewardedVideo(kHost, params);
    player.Wait(0.1);
  }
  void OfferCoins() { Offer({.type = "VID_BankCoin"}); }
  // Taps the offer and waits for the advertisement to end.
  void Watch(std::string_view button = kButton) {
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
  EXPECT_EQ(CountOf("coin"), coins + 50);
  EXPECT_EQ(Sent("Event_LogRewardedVideoSeen").size(), 1u);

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
  const std::string cooldown = "ho_ho_carriage_cooldown";
  engine().time_events().Schedule(cooldown, TimeBase::kGlobal, 59, "");
  Offer({.type = "VID_CooldownHO", .token = "ho_carriage", .cur_time = 59});
  EXPECT_FALSE(IsShown("btn_int_video_VID_CooldownHO")) << "less than a minute is left";

  engine().time_events().Schedule(cooldown, TimeBase::kGlobal, 90, "");
  Offer({.type = "VID_CooldownHO", .token = "ho_carriage", .cur_time = 90});
  ASSERT_TRUE(IsShown("btn_int_video_VID_CooldownHO"));
  EXPECT_EQ(TextOf("txt_int_video_VID_CooldownHO"), "−1 min");
  Watch("btn_int_video_VID_CooldownHO");
  EXPECT_NEAR(engine().time_events().Remaining(cooldown), 90 - 60 - kAdvertisement, 0.2) << "as it stood at the end";
}

TEST_F(RewardedVideoTest, AComputerOffersNothingAndTheEditorPaysAtOnce) {
  StartFreePlay();
  OfferCoins();
  EXPECT_FALSE(Find(kButton).Exists());
  EXPECT_TRUE(Sent("Request_RewardedVideo_IsAvailable").empty());

  Quit();
  setup.engine.device.editor = true;
  StartFreePlay();
  const int coins = CountOf("coin");
  OfferCoins();
  ASSERT_TRUE(player.Tap(kButton));
  EXPECT_EQ(CountOf("coin"), coins + 50);
}

}  // namespace
}  // namespace curio::test
