/*
 * Checks that two opaque triangles which together tile a square are told as one hidden rectangle,
 * cut to their clip and to the window, and as none where the clip lies beside the window.
 */
#include "desktop/draw/hiders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace curio::desktop {
namespace {

constexpr PixelSize kWindow{64, 48};

// An opaque bitmap of 8 by 8 over the square from (10, 10) to (30, 30), as two triangles that tile it, both in `clip`.
Frame Tiled(const PixelBox& clip) {
  auto bitmap = std::make_shared<Bitmap>(PixelSize{8, 8});
  for (int y = 0; y < 8; ++y) std::fill_n(bitmap->Row(y), 8, MakePixel(0.2, 0.5, 0.8, 1));
  // Comes after the pixels are filled, as it goes by their alpha.
  bitmap->NoteOpaqueParts();
  // Each corner pairs a place in the window with one in the bitmap, so 8 bitmap pixels stretch
  // over 20 of the window.
  const Corner top_left{10, 10, 0, 0};
  const Corner top_right{30, 10, 8, 0};
  const Corner bottom_right{30, 30, 8, 8};
  const Corner bottom_left{10, 30, 0, 8};
  // A patch has four corners, so each triangle repeats its last one; the two share the diagonal
  // from top left to bottom right.
  return {kWindow,
          {Patch{bitmap, {top_left, top_right, bottom_right, bottom_right}, clip},
           Patch{bitmap, {top_left, bottom_right, bottom_left, bottom_left}, clip}}};
}

TEST(AddTilings, HideWhereTheirClipLetsThemShowAndNothingWhereItLiesBesideTheWindow) {
  struct Case {
    std::string name;
    PixelBox clip;
    std::vector<PixelBox> hidden;
  };
  // Right and bottom edges are exclusive: a clip that starts at 64 has no pixel in a window 64
  // wide.
  const std::vector<Case> cases = {
      {"the whole window", {0, 0, 64, 48}, {{10, 10, 30, 30}}},
      {"a clip across the square", {0, 0, 20, 48}, {{10, 10, 20, 30}}},
      {"a clip that reaches out of the window", {-20, -20, 84, 68}, {{10, 10, 30, 30}}},
      // As that of a list scrolled away.
      {"beside the window on the right", {64, 0, 120, 48}, {}},
      {"beside the window on the left", {-50, 0, 0, 48}, {}},
      {"above the window", {0, -40, 64, 0}, {}},
      {"below the window", {0, 48, 64, 90}, {}},
      {"beside a corner of the window", {70, 60, 90, 80}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PixelBox> hidden;
    AddTilings(Tiled(c.clip), 0, 2, hidden);
    EXPECT_EQ(hidden, c.hidden);
  }
}

}  // namespace
}  // namespace curio::desktop
