#include <gtest/gtest.h>

#include "desktop/draw/font_metrics.h"
#include "desktop/draw/painter.h"
#include "engine/scene/draw_list.h"
#include "game/scenes/play/play_fixture.h"
#include "storage/content_pack.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

// Enough frames for whatever stands still to settle into its exact bitmap.
constexpr int kFramesToSettle = 30;

// The bitmaps kept for later cover the screen shown and what was shown over it, so that coming back to the scene
// draws nothing new, whatever the window's size.
class ShownAgain : public InScene<Gallery>, public testing::WithParamInterface<desktop::PixelSize> {
 protected:
  void PaintFrames() {
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
      player.Wait(2 * kFrame);
      DrawList list;
      engine().scene().Draw(list);
      painter.Paint(list, GetParam());
    }
  }

  desktop::Fonts fonts;
  desktop::Painter painter{SharedPack().pictures(), fonts};
};

TEST_P(ShownAgain, TheSceneAfterItsPauseDrawsNoNewBitmap) {
  StartIn();
  PaintFrames();
  const int made_before_pause = painter.prints_made();
  player.TapWhenReady("btn_int_ho_timer_pause");
  PaintFrames();
  const int made_in_pause = painter.prints_made();
  EXPECT_GT(made_in_pause, made_before_pause) << "the pause shows nothing of its own";

  player.Tap("obj_int_ho_pause");
  PaintFrames();
  EXPECT_EQ(painter.prints_made(), made_in_pause);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShownAgain,
                         testing::Values(desktop::PixelSize{1024, 768}, desktop::PixelSize{1920, 1080}));

}  // namespace
}  // namespace curio::test
