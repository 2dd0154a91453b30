/*
 * Takes pictures of the tournament on each device: the hall, the doors, the notices, the wheel,
 * the lessons' tips and the prize letter. Most tests go the player's way, from the drawer to the
 * hall with OpenHall and on to the doors with JoinFromHall, and wait for each room or window
 * before going further. The tests of lessons start the game themselves, because OpenHall starts it
 * without any.
 */
#include "game/events/tourney_fixture.h"
#include "game/runtime/event_bus.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class TourneyGallery : public WithTournament<Gallery>, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (std::string_view(GetParam()) == "android") UseDevice("android", Size{2340, 1080});
  }
  // Ends the picture's name with the device, as in "tourney_hall_pc", to keep the two runs apart.
  std::string Page(std::string_view name) const { return Concat(name, "_", GetParam()); }

  // Opens the hall of a tournament that has four minutes and five stages to go.
  bool OpenHall() {
    StartTournament(240, 5);
    OpenDrawer();
    player.TapWhenReady("btn_int_button_tourney");
    return WaitForRoom("int_tourney_top");
  }

  // The join button is in the hall, so the hall must be open first.
  bool JoinFromHall() {
    player.TapWhenReady("btn_int_tourney_top_details_join");
    return WaitForRoom("int_tourney");
  }
};
INSTANTIATE_TEST_SUITE_P(Devices, TourneyGallery, testing::Values("pc", "android"));

// A door's scene as its score panel slides in.
TEST_P(TourneyGallery, IntoADoorsScene) {
  ASSERT_TRUE(OpenHall());
  ASSERT_TRUE(JoinFromHall());
  player.Wait(1.5);
  player.TapWhenReady("btn_int_tourney_mid_door_1");
  // Kept this short to catch the panel on its way; after a longer wait it would be at rest.
  player.Wait(0.1);
  Snap(Page("tourney_scene_entering"));
}

TEST_P(TourneyGallery, HallAndDoors) {
  ASSERT_TRUE(OpenHall());
  player.Wait(1);
  Snap(Page("tourney_hall"));
  ASSERT_TRUE(JoinFromHall());
  player.Wait(1.5);
  Snap(Page("tourney_doors"));
  player.TapWhenReady("btn_int_tourney_top_info");
  ASSERT_TRUE(WaitForWindow("int_dialog_tourney_info"));
  player.Wait(0.3);
  Snap(Page("tourney_info"));
}

TEST_P(TourneyGallery, FirstDoorLesson) {
  // StartWithLessons starts the game, so the level is handed over beforehand to be set on the way.
  BeforeStart([this] { SetLevel(20); });
  StartWithLessons({"first_enter_hall_tourney"});
  OpenDrawer();
  player.TapWhenReady("btn_int_button_tourney");
  ASSERT_TRUE(WaitForRoom("int_tourney_top"));
  ASSERT_TRUE(JoinFromHall());
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_first_enter_hall_tourney"); }, 3));
  player.Wait(0.6);
  Snap(Page("lesson_first_enter_hall_tourney"));
}

// The word that follows a scene's result, back on the doors.
TEST_P(TourneyGallery, WordAfterAScene) {
  BeforeStart([this] { SetLevel(20); });
  StartWithLessons({"win_all_doors_tourney"});
  OpenDrawer();
  player.TapWhenReady("btn_int_button_tourney");
  ASSERT_TRUE(WaitForRoom("int_tourney_top"));
  ASSERT_TRUE(JoinFromHall());
  player.Wait(1.5);
  // Raises the event of the scene's result being closed, which calls up the word without a scene
  // having to be played.
  bus().CallInstantEventHandler("interface:dialog_ho_tourney_closed");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_win_all_doors_tourney"); }, 3));
  player.Wait(0.6);
  Snap(Page("lesson_win_all_doors_tourney"));
}

TEST_P(TourneyGallery, DoorsAtChristmas) {
  // The season has to be set before OpenHall starts the game.
  UseSeason("christmas");
  ASSERT_TRUE(OpenHall());
  ASSERT_TRUE(JoinFromHall());
  player.Wait(1.5);
  Snap(Page("tourney_doors_christmas"));
}

TEST_P(TourneyGallery, Wheel) {
  ASSERT_TRUE(OpenHall());
  ASSERT_TRUE(JoinFromHall());
  player.TapWhenReady("btn_int_tourney_mid_wheel");
  ASSERT_TRUE(WaitForWindow(kWheel));
  player.Wait(kWheelArrives);
  Snap(Page("tourney_wheel"));
  player.Tap("btn_int_dialog_tourneywheel_interface_rotate");
  // The spin takes 0.2 + 1.0 + 4.5 + 1.1 + 0.1 = 6.9 seconds up to its result, and 0.4 more lets
  // the label come to rest.
  player.Wait(kSpinToResult + 0.4);
  Snap(Page("tourney_wheel_result"));
}

// The wheel's lesson on its rotate button, the wheel opened from the doors by its button.
TEST_P(TourneyGallery, WheelLesson) {
  BeforeStart([this] { SetLevel(20); });
  StartWithLessons({"spin_wheel_tourney"});
  // StartTournament is not used here, so the score and the chips for the wheel are given by hand,
  // before the wheel is opened.
  SetStanding("stageScore", 200);
  GiveItem("tournament_chip", 4);
  OpenDrawer();
  player.TapWhenReady("btn_int_button_tourney");
  ASSERT_TRUE(WaitForRoom("int_tourney_top"));
  ASSERT_TRUE(JoinFromHall());
  player.TapWhenReady("btn_int_tourney_mid_wheel");
  ASSERT_TRUE(WaitForWindow(kWheel));
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("obj_int_tutorial_spin_wheel_tourney_transparent"); }, 5));
  player.Wait(0.6);
  Snap(Page("lesson_spin_wheel_tourney"));
}

// The tournament's end, by the clock: the hall's notice, the hall of the ended tournament, and the prize letter.
TEST_P(TourneyGallery, EndAndPrizeLetter) {
  ASSERT_TRUE(OpenHall());
  // Moves the clock by exactly what is left, the start plus the active minutes less the present
  // time, so the end comes while the player stands in the hall.
  SkipTime(UntilTheEnd());
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  player.Wait(0.5);
  Snap(Page("tourney_hall_ended_notice"));
  player.Tap("btn_int_dialog_common_information_bot_close");
  player.Wait(1);
  Snap(Page("tourney_hall_ended"));

  player.TapWhenReady("btn_int_button_exit");
  ASSERT_TRUE(WaitForRoom("rm_intersection"));
  // Windows that came up on leaving the hall would cover the mail button.
  CloseAllWindows();
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_mail", 8));
  ASSERT_TRUE(player.WaitUntil([this] { return player.CanTap("obj_int_dialog_mail_mid_post_sender_server1"); }));
  player.Tap("obj_int_dialog_mail_mid_post_sender_server1");
  ASSERT_TRUE(player.WaitUntil([this] { return player.CanTap("btn_int_dialog_mail_mid_description_attach_get"); }));
  player.Wait(1);
  Snap(Page("tourney_prize_letter"));
}

}  // namespace
}  // namespace curio::test
