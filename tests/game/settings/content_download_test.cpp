/*
 * Drives the download window through the player's taps: at a first launch, through a lost
 * connection, from the settings and on iOS, where a choice comes first. Each test marks packets as
 * missing with Lack before the game starts, since a launch without them leads to the download. The
 * tests then wait for windows or percentages and ask the engine which packets are ready.
 */
#include "engine/time_events.h"
#include "game/settings/settings_fixture.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr char kPercent[] = "txt_dialog_content_download_progress_bar_overal";

class ContentDownloadTest : public WithSettings<GameTest> {
 protected:
  Packets& packets() const { return engine().packets(); }
  // The whole text must match, so a percentage that the bar skips ends the wait with false.
  bool WaitForPercent(std::string_view text) {
    return player.WaitUntil([&] { return TextOf(kPercent) == text; }, 30);
  }
  void DownloadAll() {
    OpenSettings();
    TapButton("allcontent");
    AnswerBox("confirmation", "bot_close");
  }
  // The failure is set up for one time only and before the event, so the attempt after try again
  // can succeed. The reconnect text is read right after the event, with no wait between.
  void LoseConnectionAndRetry(const char* packet) {
    packets().FailOnce(packet, DownloadStatus::kFailed);
    Send("Event_Application_InternetError");
    EXPECT_EQ(Find(kPercent).text(), "str_int_dialog_content_download_reconnect");
    AnswerBox("confirmation", "bot_tryagain");
  }
};

TEST_F(ContentDownloadTest, AFirstLaunchFetchesTheMainPacketsAndThenTheChapters) {
  Lack({"items", "strings", "rm_castlegate"});
  Launch();
  RecordAnalytics("technical.download_");
  ASSERT_TRUE(WaitForWindow(kDownload, 30));
  EXPECT_EQ(Find("obj_dialog_content_download_progress").y(), -100);
  ASSERT_TRUE(WaitForPercent("50%"));
  player.Wait(0.15);
  EXPECT_EQ(Find("grd_dialog_content_download_progress_bar_fill_overal").x(), -272);
  EXPECT_TRUE(Contains(TextOf("txt_dialog_content_download_progress_bar_desc_overal"), "1 of 2"));
  EXPECT_TRUE(Contains(Find("txt_int_dialog_content_download_phrases").text(), "expectation"));

  PlayThroughLoading();
  EXPECT_TRUE(packets().IsReady("rm_castlegate"));
  // Each entry is the key without its prefix, followed by the value, here 0. Entry 0 stands around
  // stages 1 and 2: it begins first and completes last.
  EXPECT_THAT(analytics, ElementsAre("0.begin.0", "1.begin.0", "1.25_complete.0", "1.50_complete.0", "1.75_complete.0",
                                     "1.complete.0", "2.begin.0", "2.25_complete.0", "2.50_complete.0",
                                     "2.75_complete.0", "2.complete.0", "0.complete.0"));
  EXPECT_FALSE(engine().time_events().Exists("content_download_timer"));
}

TEST_F(ContentDownloadTest, ALaunchGoesOnThroughALostConnection) {
  Lack({"items", "strings", "rm_castlegate", "ho_carriage"});
  Launch();
  ASSERT_TRUE(WaitForWindow(kDownload, 30));
  LoseConnectionAndRetry("items");
  PlayThroughLoading();
  EXPECT_TRUE(packets().IsReady("ho_carriage"));
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(ContentDownloadTest, DownloadingEverythingSavesFirstAndOutlastsALostConnection) {
  Lack({"rm_far", "ho_far"});
  StartFreePlay();
  DownloadAll();
  // TopWindow is polled to catch the window while it still prepares, before the start event has
  // been sent.
  ASSERT_TRUE(player.WaitUntil([&] { return TopWindow() == kDownload; }));
  EXPECT_TRUE(Find("obj_dialog_content_download_prepare").visible());
  EXPECT_TRUE(Sent("Event_Content_StartDownload").empty());
  ASSERT_TRUE(WaitForWindow(kDownload));
  EXPECT_FALSE(player.CanTap("btn_int_panel_top_rgt_settings"));

  LoseConnectionAndRetry("rm_far");
  ASSERT_TRUE(WaitForPercent("100%"));
  player.Wait(2);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(packets().IsReady("rm_far") && packets().IsReady("ho_far"));

  DownloadAll();
  EXPECT_TRUE(Contains(TextOf("txt_int_dialog_common_confirmation_mid_description"), "already"));
  EXPECT_TRUE(WaitForWindow(kSettings));
}

TEST_F(ContentDownloadTest, IosAsksFirstAndARefusalDownloadsNothing) {
  UseDevice("ios");
  Lack({"items", "strings"});
  Launch();
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_choose", 30));
  // Lack gives the two packets 1048576 and 1048577 bytes, 2097153 in all: one byte over 2 MB,
  // which is shown rounded up to 3.
  EXPECT_TRUE(Contains(TextOf("txt_int_dialog_common_choose_mid_description"), " 3 MB"));
  AnswerBox("choose", "bot_no");
  player.Wait(5);
  EXPECT_EQ(TopWindow(), kInformation);
  EXPECT_TRUE(Sent("Event_Content_StartDownload").empty());

  Launch();
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_choose", 30));
  AnswerBox("choose", "bot_yes");
  PlayThroughLoading();
  EXPECT_TRUE(packets().IsReady("strings"));
}

}  // namespace
}  // namespace curio::test
