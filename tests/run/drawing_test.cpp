#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/draw/font_metrics.h"
#include "desktop/draw/painter.h"
#include "desktop/draw/rasterizer.h"
#include "engine/scene/draw_list.h"
#include "game/scenes/play/play_fixture.h"
#include "storage/content_pack.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

constexpr desktop::PixelSize kWindow{512, 384};
constexpr int kFrames = 40;

// The window redraws only what changed since the frame that it showed. Through a find in the carriage, with its
// flight, its sparkles and the fireflies, that must give the very pixels of each frame drawn whole.
class Drawing : public InScene<Gallery> {
 protected:
  desktop::Frame Paint() {
    DrawList list;
    engine().scene().Draw(list);
    return painter.Paint(list, kWindow);
  }

  desktop::Fonts fonts;
  desktop::Painter painter{SharedPack().pictures(), fonts};
};

TEST_F(Drawing, OnlyWhatChangedGivesTheWholeFrame) {
  StartIn();
  desktop::Frame shown = Paint();
  desktop::Bitmap window;
  desktop::Rasterize(shown, window);
  int frames_in_part = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame == 5) FindItem(FirstListed());
    player.Wait(2 * kFrame);
    desktop::Frame next = Paint();
    int drawn = 0;
    for (const desktop::PixelBox& box : desktop::Rasterize(next, window, &shown))
      drawn += box.size().width * box.size().height;
    frames_in_part += drawn < kWindow.width * kWindow.height / 2;
    desktop::Bitmap whole;
    desktop::Rasterize(next, whole);
    for (int y = 0; y < kWindow.height; ++y) {
      ASSERT_TRUE(std::equal(whole.Row(y), whole.Row(y) + kWindow.width, window.Row(y))) << "frame " << frame;
    }
    shown = std::move(next);
  }
  EXPECT_GT(frames_in_part, kFrames / 2);
}

}  // namespace
}  // namespace curio::test
