/*
 * Checks the notice that the game shows when the application reports maintenance or a ban.
 * Announce() sends the message and waits for the window, so the tests take the game's own path to
 * it and do not call the dialog directly. They cover how it holds and releases the game, how it
 * quits, how its text scrolls and how it waits for a loading level.
 */
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "game/boxes/boxes_test.h"

namespace curio::test {
namespace {

constexpr char kNotice[] = "int_dialog_app_maintenance";
constexpr char kHeader[] = "txt_int_dialog_app_maintenance_top_header";
constexpr char kText[] = "txt_int_dialog_app_maintenance_mid_description";
constexpr char kOk[] = "btn_int_dialog_app_maintenance_bot_ok";
constexpr char kClose[] = "btn_int_dialog_app_maintenance_bot_close";
constexpr char kUp[] = "obj_int_dialog_app_maintenance_mid_description_up_arrow";
constexpr char kDown[] = "obj_int_dialog_app_maintenance_mid_description_down_arrow";

class MaintenanceNoticeTest : public BoxesTest {
 protected:
  void Announce(bool banned) {
    Send("Event_Application_Maintenance", Record{{"banned", banned}});
    ASSERT_TRUE(WaitForWindow(kNotice));
  }
};
RUN_ON_PC_AND_ANDROID(MaintenanceNoticeTest);

TEST_P(MaintenanceNoticeTest, HoldsTheGameUntilItIsClosed) {
  StartFreePlay();
  Announce(false);
  // A second message while the notice is open changes nothing: a ban would have the header
  // "Account suspended".
  Announce(true);
  EXPECT_EQ(TextOf(kHeader), "Maintenance");
  EXPECT_THAT(TextOf("txt_int_dialog_app_maintenance_bot_userid"), testing::StartsWith(IsPhone() ? "id: a" : "id: "));
  EXPECT_FALSE(IsShown(kDown));
  // The back key does not free the game; the waiting sign stays up until the notice's own button
  // is tapped.
  player.PressBack();
  EXPECT_TRUE(IsShown("obj_common_waiting"));

  player.Tap(kClose);
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(IsShown("obj_common_waiting"));
  EXPECT_FALSE(game().IsQuitRequested());
}

TEST_P(MaintenanceNoticeTest, OnlyAComputerOffersToQuitWhichItDoesAfterTheZoom) {
  Launch();
  Announce(true);
  EXPECT_EQ(TextOf(kHeader), "Account suspended");
  // On a phone the quit button must not take taps, and the rest of the test is for computers.
  ASSERT_EQ(player.CanTap(kOk), !IsPhone());
  if (IsPhone()) return;
  player.Tap(kOk);
  // The quit waits for the closing zoom, so it is not requested right after the tap.
  EXPECT_FALSE(game().IsQuitRequested());
  player.Wait(0.4);
  EXPECT_TRUE(game().IsQuitRequested());
}

TEST_P(MaintenanceNoticeTest, ALongTextScrollsAndStartsOverAtEachShow) {
  StartFreePlay();
  // Nine lines are more than the notice can show at once, so the arrows come into use.
  engine().strings().Set("str_int_dialog_app_maintenance_description", "1\n2\n3\n4\n5\n6\n7\n8\n9");
  // The second round is the real check: the first one left the text scrolled down, and the up
  // arrow must be out of reach again.
  for (int show = 0; show < 2; ++show) {
    Announce(false);
    EXPECT_FALSE(player.CanTap(kUp));
    const double top = Find(kText).ScreenPosition().y;
    // Scrolling down moves the text up the screen, so its y gets smaller.
    player.Tap(kDown);
    player.Wait(0.5);
    EXPECT_LT(Find(kText).ScreenPosition().y, top);
    EXPECT_TRUE(player.CanTap(kUp));
    player.Tap(kClose);
    player.Wait(1);
  }
  Announce(true);
  EXPECT_TRUE(IsShown(kText));
}

TEST_P(MaintenanceNoticeTest, WaitsForALevelThatIsStillBooting) {
  Launch();
  // The menu goes on once the player has closed its notice about the missing sound.
  EXPECT_TRUE(player.TapWhenReady("btn_int_dialog_common_information_bot_close", 30));
  // Waits for the moment when the notice's objects are not there, so the message arrives while the
  // level is still being set up.
  ASSERT_TRUE(player.WaitUntil([this] { return !Find(kNotice).Exists(); }, 60));
  Send("Event_Application_Maintenance");
  EXPECT_TRUE(player.TapWhenReady(kClose, 20));
  // Closing the notice must let the loading finish.
  EXPECT_TRUE(player.WaitUntil([this] { return !Sent("Event_Loading_Hide").empty(); }));
}

}  // namespace
}  // namespace curio::test
