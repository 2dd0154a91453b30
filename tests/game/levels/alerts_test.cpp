/*
 * Checks the boxes that the application's alerts open and what their buttons do. A BoxRecorder
 * takes the place of the common dialogs, so a test reads the top box from Box() and presses a
 * button by running its action through Choose. Raise and Choose both wait half a second for boxes
 * to come and go. Besides the box, the tests look at the waiting screen, the depth of the layers
 * and whether a quit was requested, as an alert can change these too.
 */
#include "core/application.h"
#include "engine/packets.h"
#include "game/levels/application_test.h"
#include "game/levels/box_recorder.h"

namespace curio::test {
namespace {

class AlertsTest : public ApplicationTest {
 protected:
  // The recorder must be in the catalog before a launch, under the same name that Box() looks up.
  AlertsTest() { setup.catalog.AddInterface<BoxRecorder>("int_dialog_common"); }

  // Returns a copy of the box on top at that moment, so it has to be called again after each
  // choice.
  BoxRecorder::Box Box() const { return context().modules().Find<BoxRecorder>("int_dialog_common")->Top(); }
  // The subtype "earlier" marks a box that was there before the alert.
  void OpenBox(BoxKind kind) { Int<BoxOperations>().DialogCommonShow(kind, "earlier"); }
  bool HasQuit() const { return game().IsQuitRequested(); }

  void Raise(std::string_view event, const Value& params = {}) {
    Send(event, params);
    player.Wait(0.5);
  }
  void Choose(const Action& button) {
    button();
    player.Wait(0.5);
  }
};

TEST_F(AlertsTest, ALostConnectionBlocksTheGameUntilItIsBack) {
  StartFreePlay();
  const double windows_z = Find("hub_int_window").z();
  OpenBox(BoxKind::kInformation);
  Raise("Event_Application_InternetError", Record{{"error", "timeout"}});
  // A second error while the box is open changes nothing: the error type stays "timeout".
  Raise("Event_Application_InternetError", Record{{"error", "again"}});
  EXPECT_EQ(Box().subtype, "netexit");
  EXPECT_EQ(Box().params.error_type, "timeout");
  EXPECT_EQ(Service<Windows>().GetCountWindowShown(), 1);
  EXPECT_TRUE(IsWaiting());
  EXPECT_EQ(Find("hub_int_window").z(), 1000);

  Choose(Box().params.trg_accept);
  EXPECT_FALSE(IsWaiting());
  EXPECT_EQ(Find("hub_int_window").z(), windows_z);
  EXPECT_EQ(Find("int_control").z(), 0);
  // An unanswered reconnect brings the box back after about ten seconds. Eleven show that an
  // answered one has called this off.
  player.Wait(11);
  EXPECT_EQ(TopWindow(), "");

  Raise("Event_Application_InternetError");
  Choose(Box().params.trg_reject);
  EXPECT_TRUE(HasQuit());
}

TEST_F(AlertsTest, AnUnansweredReconnectBringsTheBoxBack) {
  LaunchIntoMenu();
  Raise("Event_Application_InternetError");
  // The offline core always reconnects: take its answer away.
  engine().messages().UnsubscribeOwner(&Core<core::Application>());
  AnswerOnce("Command_Application_InternetReconnect", {});
  Choose(Box().params.trg_accept);
  // With the half second in Choose this makes 9.5, just short of the moment when the box returns.
  // The further second below passes it.
  player.Wait(9);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(IsWaiting());

  player.Wait(1);
  // News of the connection comes too late here: the box that has returned stays until it is
  // answered.
  Raise("Event_Application_InternetConnectionRestored");
  EXPECT_EQ(Box().subtype, "netexit");
  EXPECT_TRUE(IsWaiting());
}

TEST_F(AlertsTest, UrgentBoxesDisplaceOneOfTheirKindEvenBelowAnotherWindow) {
  const struct {
    const char* event;
    BoxKind kind;
    const char* subtype;
  } alerts[] = {{"Event_Application_NewServerVersion", BoxKind::kInformation, "newserverversion"},
                {"Event_Application_GameVersionOutdated", BoxKind::kConfirmation, "gameversionerror"},
                {"Event_Application_AnotherUser", BoxKind::kConfirmation, "anotheruser"},
                {"Event_Application_InternetError", BoxKind::kConfirmation, "netexit"}};
  for (const auto& alert : alerts) {
    LaunchIntoMenu();
    OpenBox(alert.kind);
    // The box of the alert's own kind was opened first and now lies under one of the other kind,
    // so the alert has to displace a box that is not on top.
    OpenBox(alert.kind == BoxKind::kInformation ? BoxKind::kConfirmation : BoxKind::kInformation);
    Raise(alert.event);
    EXPECT_EQ(Box().subtype, alert.subtype);
    EXPECT_TRUE(IsShown(TopWindow()) && IsWaiting()) << alert.subtype;
  }
}

TEST_F(AlertsTest, AnOldVersionQuitsOnAComputerAndStaysOnAPhone) {
  for (const std::string_view device : {"pc", "android"}) {
    for (const char* event : {"Event_Application_NewServerVersion", "Event_Application_GameVersionOutdated"}) {
      UseDevice(device);
      LaunchIntoMenu();
      Raise(event);
      Choose(Box().params.trg_accept);
      EXPECT_EQ(HasQuit(), device == "pc") << event;
      // On the phone, accepting closes nothing: the box and the waiting screen both stay.
      EXPECT_EQ(IsWaiting() && !TopWindow().empty(), device == "android") << event;
    }
  }
}

TEST_F(AlertsTest, RetryingAfterAnotherUserRestartsTheGame) {
  StartFreePlay();
  Raise("Event_Application_AnotherUser");
  Choose(Box().params.trg_accept);
  EXPECT_EQ(CurrentRoom(), "rm_intro");
  EXPECT_FALSE(IsWaiting());
}

TEST_F(AlertsTest, TheScreenModeNoticeWaitsItsTurnAndPutsTheLayersBack) {
  StartFreePlay();
  const double windows_z = Find("hub_int_window").z();
  OpenBox(BoxKind::kInformation);
  // Unlike the urgent alerts, this notice does not displace the open box of its kind. The waiting
  // screen also holds off until its turn comes.
  Raise("Event_Application_ScreenModeToggleFailed");
  EXPECT_EQ(Box().subtype, "earlier");
  EXPECT_FALSE(IsWaiting());

  Choose([this] { Service<Windows>().HideWindowShown(); });
  EXPECT_EQ(Box().subtype, "nowindowed");
  EXPECT_TRUE(IsWaiting());
  Choose(Box().params.trg_accept);
  EXPECT_FALSE(IsWaiting());
  EXPECT_EQ(Find("hub_int_window").z(), windows_z);
}

TEST_F(AlertsTest, ANewClientIsOfferedWhenNoOtherQuestionIsOpenAndCanBeDeclined) {
  BeforeStart([this] { engine().packets().SetNewClientAvailable(true); });
  Launch();
  // Opened right after the launch, before any wait, so that it is there ahead of the offer.
  OpenBox(BoxKind::kConfirmation);
  player.Wait(0.5);
  EXPECT_FALSE(IsWaiting());
  Choose([this] { Service<Windows>().HideWindowShown(); });
  EXPECT_EQ(Box().subtype, "newgameclientavaliable");

  Choose(Box().params.trg_reject);
  EXPECT_FALSE(IsWaiting() || HasQuit());
  // Playing on through the loading shows that declining leaves the game usable.
  PlayThroughLoading();
}

TEST_F(AlertsTest, ADownloadThatCouldNotBeSavedResumesOnAccept) {
  StartFreePlay();
  // Without an action to resume there is nothing to offer, so no box opens.
  Raise("Event_Content_SaveError");
  EXPECT_EQ(TopWindow(), "");

  int resumes = 0;
  Raise("Event_Content_SaveError", Record{{"func_resume", Action([&] { ++resumes; })}, {"packet_size", 5'000'000}});
  EXPECT_EQ(Box().params.packet_size, 5'000'000);
  EXPECT_TRUE(IsWaiting());
  Choose(Box().params.trg_accept);
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(IsWaiting());
}

TEST_F(AlertsTest, ADamagedSaveIsReportedPastTheSoundNoticeAndTheGameGoesOn) {
  // Must be set before the launch. Without a sound output the "noaudio" notice comes first, and
  // the report on the save has to wait behind it.
  setup.engine.sound_output = nullptr;
  save.MarkDamaged();
  LaunchIntoMenu();
  ASSERT_TRUE(player.WaitUntil([this] { return Box().subtype == "noaudio"; }));
  // The first notice is left unanswered; within ten seconds the report has taken its place.
  player.Wait(10);
  EXPECT_EQ(Box().subtype, "savecorrupt");
  EXPECT_EQ(CurrentRoom(), "rm_menu");
  Choose(Box().params.trg_accept);
  PlayThroughLoading();
}

TEST_F(AlertsTest, ASaveOfWhichNothingIsLeftSaysThatANewGameBeginsAndWhereTheDamagedFilesAre) {
  save.MarkLost("/home/player/.local/share/curio");
  LaunchIntoMenu();
  ASSERT_TRUE(player.WaitUntil([this] { return Box().subtype == "savelost"; }));
  EXPECT_EQ(Box().params.param0, Value("/home/player/.local/share/curio"));
  Choose(Box().params.trg_accept);
  PlayThroughLoading();
}

TEST_F(AlertsTest, ADamagedCloudSaveEndsTheGame) {
  StartFreePlay();
  Raise("Event_Application_CloudStateCorrupted");
  // The later network error must not displace this box, whose accept button ends the game.
  Raise("Event_Application_InternetError");
  EXPECT_EQ(Box().subtype, "cloudstatecorrupt");
  Choose(Box().params.trg_accept);
  EXPECT_TRUE(HasQuit());
}

}  // namespace
}  // namespace curio::test
