// Tips by the places that their lessons give them: the tournament chip's arrow on the tablet, which stays there, and
// the wyvern ship's Pack on a phone of 1920 by 1080, whose box there would cover the boxes to pack and whose arrow
// would stop short of the Pack button.

#include "game/tutorials/drawer_fixture.h"
#include "game/tutorials/room_fixture.h"
#include "game/tutorials/workshop_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using TournamentTipGallery = DrawerOn<Gallery, RoomOn>;

TEST_F(TournamentTipGallery, TheFirstChipsArrowOnATablet) {
  UseDevice("ios", Size{2048, 1536});
  StartAtEighthLevel();
  TapTip("tap_btn_tourney");
  OpenHall();
  TapTip("tap_btn_participate");
  ASSERT_TRUE(player.TapWhenReady("btn_int_tourney_top_details_join"));
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("obj_int_tutorial_first_enter_hall_tourney_transparent"); }));
  player.Wait(0.5);
  TapTip("first_enter_hall_tourney");
  ASSERT_TRUE(player.TapWhenReady("btn_int_tourney_mid_door_1"));
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("spr_int_tutorial_tap_ho_chip_tourney_arrow_1"); }, 10));
  player.Wait(1);
  Snap("lesson_tap_ho_chip_tourney_tablet");
}

using WyvernTipGallery = WorkshopOn<Gallery>;

TEST_F(WyvernTipGallery, ThePackTipOnAPhone) {
  UseDevice("android", Size{1920, 1080});
  PlayWorkshop(/*restart=*/false, "the boxes to pack");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("txt_int_tutorial_bld_wyverntower_pack_text_mid_desc"); }, 10));
  player.Wait(1);
  Snap("lesson_bld_wyverntower_pack_1920");
}

using MonthlyTipGallery = DrawerOn<Gallery, RoomOn>;

// The month's rewards on a tablet, whose arrows point at the portraits and whose box leaves the bar's marks in sight.
TEST_F(MonthlyTipGallery, TheMonthsRewardsOnATablet) {
  UseDevice("ios", Size{2048, 1536});
  BeforeStart([this] { SetLevel(8); });
  StartWithLessons({"see_monthly_tasks_reward1"}, kWorkshop);
  OpenMonthly();
  ASSERT_TRUE(
      player.WaitUntil([&] { return player.CanTap("obj_int_tutorial_see_monthly_tasks_reward1_transparent"); }, 10));
  player.Wait(1);
  Snap("lesson_monthly_rewards_tablet");
}

// The social button's arrow on the notched phone, where the lesson opens the buttons panel by itself.
TEST_F(WyvernTipGallery, TheSocialButtonOnTheNotchedPhone) {
  UseDevice("iphonex");
  PlayWorkshop(/*restart=*/false, "the social button");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("spr_int_tutorial_tap_btn_social_arrow_1"); }, 10));
  player.Wait(0.1);
  Snap("lesson_tap_btn_social_iphonex_opening");
  player.Wait(1.5);
  Snap("lesson_tap_btn_social_iphonex");
}

}  // namespace
}  // namespace curio::test
