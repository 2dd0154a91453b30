/*
 * Checks the overlays that lie over everything: the note, the video with its subtitles, and the
 * please-wait cover. An object as large as the screen lies below, so whether it can be tapped
 * tells if an overlay holds the input. The waits fall on both sides of a fade, as an overlay may
 * block input until it is gone.
 */
#include "game/ui/overlays/overlay_fixture.h"

namespace curio::test {
namespace {

// The overlays that cover the whole screen.
class CoverTest : public OverlayOnDevice {
 protected:
  void SetUp() override {
    OverlayOnDevice::SetUp();
    Host("obj_floor", {}).SetInputRect({0, 0, screen().w, screen().h});
    scene().Create(Kind::kPlain, "obj_film");
  }
};
INSTANTIATE_TEST_SUITE_P(Overlays, CoverTest, Devices());

TEST_P(CoverTest, ANoteHoldsTheBackKeyUntilAPressHasClosedIt) {
  overlays().NoteShow("raven");
  // While one note is up a second is ignored, so the text below is still the raven's.
  overlays().NoteShow("another");
  EXPECT_TRUE(overlays().IsNoteShow());
  EXPECT_EQ(Find("txt_int_note_description").text(), "str_raven_note");
  player.Wait(0.6);
  // A corner of the screen will do: the press need not hit the note.
  player.TapAt({screen().w - 2, 2});
  EXPECT_FALSE(overlays().IsNoteShow());

  const auto& backs = Watch("interface:android_back_pressed");
  // The note already counts as closed but is still fading, so it swallows this press; the one
  // after the fade is sent on.
  Service<Cmn>().back_key().AndroidBackPressed();
  EXPECT_TRUE(backs.empty());
  EXPECT_FALSE(player.CanTap("obj_floor"));
  player.Wait(0.5);
  EXPECT_TRUE(player.CanTap("obj_floor"));
  Service<Cmn>().back_key().AndroidBackPressed();
  EXPECT_EQ(backs.size(), 1u);
}

TEST_P(CoverTest, AVideoBlocksInputAndOffersItsSkipLate) {
  overlays().DialogVideoShow(
      "obj_film", true, [this] { overlays().DialogVideoHide(); }, 5);
  player.Wait(5.5);
  EXPECT_FALSE(player.CanTap("obj_floor"));
  EXPECT_FALSE(IsShown("txt_int_dialog_video_skip"));
  player.Wait(0.5);
  player.Tap("obj_int_dialog_video_skip");
  // Asked for while the first video is still closing, this one is refused, and the floor stays
  // where it was.
  overlays().DialogVideoShow("obj_floor");
  player.Wait(0.7);
  EXPECT_TRUE(Find("obj_int_dialog_video_hub").Children().empty());
  EXPECT_TRUE(player.CanTap("obj_floor"));

  // By default a video neither blocks input nor offers a skip.
  overlays().DialogVideoShow("obj_film");
  player.Wait(1);
  EXPECT_TRUE(IsShown("obj_film") && player.CanTap("obj_floor"));
  EXPECT_FALSE(IsShown("txt_int_dialog_video_skip"));
}

TEST_P(CoverTest, SubtitlesNeedNoVideo) {
  for (const auto& [show, shown] : {std::pair{1, true}, {2, true}, {0, false}}) {
    Send("Command_ShowSubtitles", Record{{"show", show}, {"text_id", "str_waiting"}});
    player.Wait(0.35);
    EXPECT_EQ(IsShown("txt_int_dialog_video_subtitle"), shown) << show;
  }
}

TEST_P(CoverTest, PleaseWaitCoversTheGameUntilItHasFaded) {
  // The module has to be loaded before the cover can be shown.
  context().modules().LoadAndInit("assets/content/interface/mod_int_please_wait", "int_please_wait");
  overlays().PleaseWaitShow();
  player.Wait(0.6);
  EXPECT_TRUE(IsShown("txt_int_please_wait"));
  EXPECT_FALSE(player.CanTap("obj_floor"));
  overlays().PleaseWaitHide(0.1);
  player.Wait(0.15);
  EXPECT_TRUE(player.CanTap("obj_floor"));
}

}  // namespace
}  // namespace curio::test
