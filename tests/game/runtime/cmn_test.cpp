/*
 * Exercises the shared runtime services of a launched game: cloning objects, named commands, the
 * log, dates, room tracking, cursors, the waiting overlay, audio channels and the controller. A
 * test calls a service and reads the result from the scene, from the recorded trace and tracks, or
 * from the network's pending requests. Settings such as the device and the UTC offset are made
 * before Launch(), and effects that take time are checked after player.Wait().
 */
#include <gmock/gmock.h>

#include "engine/network.h"
#include "engine/scene/rooms.h"
#include "game/levels/application_test.h"
#include "game/runtime/audio_channels.h"
#include "game/runtime/controller.h"

namespace curio::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CmnTest = ApplicationTest;

// The replacement takes the place of the name after the prefix throughout the tree: for row and
// line_1, txt_row_count becomes txt_line_1_count and keeps its place under the icon.
TEST_F(CmnTest, CloneNamesTheWholeCopyAfterItsReplacement) {
  Launch();
  Scene& scene = engine().scene();
  scene.Create(Kind::kPlain, "obj_row");
  scene.Create(Kind::kPlain, "obj_row_icon", "obj_row");
  scene.Create(Kind::kText, "txt_row_count", "obj_row_icon");

  cmn().objects().ObjectClone("obj_row", "line_1", true, "rm_menu");
  EXPECT_EQ(Find("obj_line_1").Parent(), Find("rm_menu"));
  EXPECT_EQ(Find("txt_line_1_count").Parent(), Find("obj_line_1_icon"));

  // With false the children are left out, and without a parent to attach to the copy goes to the
  // storage.
  cmn().objects().ObjectClone("obj_row", "bare", false);
  EXPECT_EQ(Find("obj_bare").Parent(), scene.storage());
  EXPECT_THAT(Find("obj_bare").Children(), IsEmpty());

  // The three calls below must fail without leaving a partial copy behind, so the number of
  // objects has to stay the same.
  const std::size_t objects = scene.object_count();
  trace.clear();
  cmn().objects().ObjectClone("obj_row", "line_1");
  cmn().objects().ObjectClone("obj_none", "x");
  cmn().objects().ObjectClone("obj_row", "x", true, "hub_none");
  EXPECT_EQ(scene.object_count(), objects);
  EXPECT_THAT(trace, ElementsAre("[ ERROR ][ ObjectClone ] REPLACE ALREADY exist: obj_line_1",
                                 "[ ERROR ][ ObjectClone ] TARGET DOESN'T exist: obj_none",
                                 "[ ERROR ][ ObjectClone ] ATTACH DOESN'T exist: hub_none"));
}

TEST_F(CmnTest, OnlyNamedCommandsRun) {
  Launch();
  int runs = 0;
  cmn().AddCommand("ring", [&] { ++runs; });
  // A leading asterisk is accepted and dropped. The text in the third call is not run as code: it
  // matches no command and is noted as a miss.
  cmn().CodeExecute("*ring");
  cmn().CodeExecute("ring");
  cmn().CodeExecute("ring(); quit()");
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(TakeMisses().size(), 1u);
}

TEST_F(CmnTest, TheLogIsStampedInLocalTimeAndEndsWithTheLevel) {
  // Three hours behind UTC, so 09:00:00 in the stamps is 12:00:00 in UTC.
  setup.engine.utc_offset = -3 * 3600;
  Launch();
  EXPECT_EQ(cmn().TimeServerNowTimestamp(), "2026-06-10 09:00:00");
  cmn().log().DbgLog("one");
  cmn().log().DbgLog("two");
  EXPECT_EQ(cmn().log().GetLog(), "Wed Jun 10 09:00:00 2026\tone\nWed Jun 10 09:00:00 2026\ttwo");

  cmn().log().SendGameLog("help");
  EXPECT_EQ(engine().network().pending().back().section, "gameLog");
  EXPECT_EQ(engine().network().pending().back().record["text"], Value("help"));

  cmn().log().VarDump(Record{{"a", 1}, {"b", List{"x"}}});
  // Entries of a nested list are indented by two blanks and counted from 1.
  EXPECT_EQ(trace.back(), "\na: 1\nb: \n  1: x");

  cmn().levels().RestartGame();
  player.Wait(0.1);
  EXPECT_EQ(cmn().log().GetLog(), "");
}

TEST_F(CmnTest, DatesConvertThroughTheCore) {
  Launch();
  // One day and five seconds: 86400 + 5. Text that is no date and an absent value both give no
  // timestamp.
  EXPECT_EQ(cmn().StringToTimestamp("1970-01-02 00:00:05"), 86405);
  EXPECT_EQ(cmn().StringToTimestamp("soon"), std::nullopt);
  EXPECT_EQ(cmn().StringToTimestamp(std::nullopt), std::nullopt);
  EXPECT_EQ(cmn().TimestampToTable(86405)["tm_mday"], Value(2));
}

TEST_F(CmnTest, ThePreviousRoomIsRecordedOutsideTheMenuUnlessDeclined) {
  LaunchIntoMenu();
  RoomTracker& rooms = cmn().rooms();
  const std::vector<Value>& switches = Watch("cmn:switch_room");
  rooms.GotoRoom("rm_intro");
  rooms.SetInMenuNow(false);
  // The first move is not recorded because the game counts as in the menu, this one because of
  // dontsave. The third records rm_menu, since the calls follow each other without a wait and the
  // room has not changed yet. All three announce the switch.
  rooms.GotoRoom("rm_intro", {.dontsave = true});
  EXPECT_EQ(rooms.GetPrevRoom(), "");
  rooms.GotoRoom("rm_intro");
  EXPECT_EQ(rooms.GetPrevRoom(), "rm_menu");
  EXPECT_EQ(switches.size(), 3u);
}

TEST_F(CmnTest, IosKnowsNoSpecialCursors) {
  for (const auto& [device, cursor] : {std::pair{"pc", 10}, std::pair{"ios", 1}}) {
    UseDevice(device);
    Launch();
    cmn().SetCursorType(CursorType::kFinger);
    EXPECT_EQ(engine().device().cursor(), cursor);
  }
}

TEST_F(CmnTest, WaitingBlocksUntilItHidesAndPausesUntilItHasFadedOut) {
  Launch();
  player.Wait(1);
  cmn().WaitingShow();
  cmn().WaitingShow(20);
  player.Wait(20);
  EXPECT_EQ(CurrentRoom(), "rm_intro");
  EXPECT_EQ(Find("obj_common_waiting").z(), 1);
  EXPECT_FALSE(player.CanTap("obj_intro_logo_corvanegames"));

  // The fade takes between 0.2 and 0.4 seconds. During it the overlay already lets presses go, but
  // the level stays paused and the waiting still counts as closing.
  cmn().WaitingHide();
  player.Wait(0.2);
  EXPECT_TRUE(engine().scene().rooms().level_paused());
  EXPECT_TRUE(cmn().waiting().IsWaitingClose());
  EXPECT_FALSE(Find("obj_common_waiting").input()) << "the fading overlay takes no press";
  player.Wait(0.2);
  EXPECT_FALSE(IsWaiting());
  EXPECT_FALSE(cmn().waiting().IsWaitingClose());
  EXPECT_TRUE(player.CanTap("obj_intro_logo_corvanegames"));
}

TEST_F(CmnTest, WaitingShownDuringItsFadeOutStaysAndStillRestoresTheHubs) {
  Launch();
  const Object video = engine().scene().Create(Kind::kPlain, "hub_int_dialog_video");
  // This hub takes no input even before the waiting, so the end of the test can tell restoring the
  // earlier state from simply switching everything on.
  Find("hub_int_window").SetInput(false);
  cmn().WaitingShow();
  player.Wait(0.5);
  cmn().WaitingHide();
  player.Wait(0.1);
  // Shown again 0.1 seconds into the fade. The end of that fade must not take the overlay away,
  // and the hubs' state from before the first show must survive the second.
  cmn().WaitingShow();
  player.Wait(1);
  EXPECT_TRUE(IsWaiting());
  EXPECT_TRUE(engine().scene().rooms().level_paused());
  EXPECT_FALSE(video.visible());

  cmn().WaitingHide();
  player.Wait(0.5);
  EXPECT_TRUE(video.active() && video.visible() && video.input());
  EXPECT_FALSE(Find("hub_int_window").input());
}

TEST_F(CmnTest, AudioChannelsStartATrackOnce) {
  Launch();
  AudioChannels& ld = Service<AudioChannels>();
  ld.PlayEnvTrack("wind");
  ld.PlayEnvTrack("rain", false);
  // The track already plays, so the call neither starts it again nor stops the rain.
  ld.PlayEnvTrack("wind");
  EXPECT_THAT(tracks.Take(), ElementsAre("loop wind", "loop rain"));

  ld.StopOneEnv("wind");
  ld.StopOneEnv("unknown");
  // Without the false, starting a track stops the others: the rain fades out before the wind
  // returns.
  ld.PlayEnvTrack("wind");
  EXPECT_THAT(tracks.Take(), ElementsAre("stop wind in 0.5", "stop rain in 0.5", "loop wind"));

  // The rain has already been stopped and no music plays, so neither call leaves an entry.
  ld.StopAudio(AudioType::kEnv, "rain");
  ld.StopAllMus();
  ld.PlayVocTrack("menu/hello");
  EXPECT_THAT(tracks.Take(), ElementsAre("play assets/content/levels/menu/hello"));
}

TEST_F(CmnTest, TheLeveledTraceIsSilentUntilEnabled) {
  Launch();
  AudioChannels& ld = Service<AudioChannels>();
  trace.clear();
  ld.LogTrace("lost");
  // Only this level is enabled. LogTrace() without a level uses it, while the error level stays
  // silent.
  ld.EnableLogTrace(TraceLevel::kUnknown, true);
  ld.LogTrace("kept");
  ld.LogTrace(TraceLevel::kError, "lost");
  EXPECT_THAT(trace, ElementsAre("[ LD.UNKNOWN ] || kept"));
}

TEST_F(CmnTest, TheControllerRemovesOneSubscriptionAtATime) {
  Launch();
  Controller& controller = *context().modules().Find<Controller>("controller");
  int notices = 0;
  const Controller::NoticeHandler handler = [&] { ++notices; };
  for (const char* type : {"MarkChrShow", "MarkChrShow", "View_MenuStarted"}) controller.Subscribe(type, handler);
  controller.Unsubscribe("MarkChrShow", handler);
  controller.Notify("MarkChrShow");
  controller.Notify("View_MenuStarted");
  EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace curio::test
