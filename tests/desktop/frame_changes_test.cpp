#include "desktop/draw/frame_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/random.h"
#include "desktop/draw/rasterizer.h"

namespace curio::desktop {
namespace {

constexpr PixelSize kWindow{200, 150};
constexpr PixelBox kWhole{0, 0, 200, 150};

std::shared_ptr<const Bitmap> Checkered(Pixel a, Pixel b) {
  auto bitmap = std::make_shared<Bitmap>(PixelSize{4, 3});
  for (int y = 0; y < bitmap->height(); ++y) {
    for (int x = 0; x < bitmap->width(); ++x) bitmap->Row(y)[x] = (x + y) % 2 ? a : b;
  }
  return bitmap;
}

const auto kRed = Checkered(0xffff0000, 0x80800000);
const auto kBlue = Checkered(0xff0000ff, 0x40000040);

// Over the rectangle from (x, y), turned by `turn` radians about its corner.
Patch At(const std::shared_ptr<const Bitmap>& bitmap, double x, double y, double w, double h, double turn = 0) {
  const double c = std::cos(turn);
  const double s = std::sin(turn);
  const auto corner = [&](double across, double down, double u, double v) {
    return Corner{x + across * c - down * s, y + across * s + down * c, u, v};
  };
  const double bw = bitmap->width();
  const double bh = bitmap->height();
  return {bitmap, {corner(0, 0, 0, 0), corner(w, 0, bw, 0), corner(w, h, bw, bh), corner(0, h, 0, bh)}, kWhole};
}

std::vector<PixelBox> Sorted(std::vector<PixelBox> boxes) {
  std::ranges::sort(boxes, {}, [](const PixelBox& box) { return std::tuple(box.left, box.top, box.right); });
  return boxes;
}

TEST(FrameChanges, AreWherePatchesAppearGoMoveChangeOrSwap) {
  const Patch red = At(kRed, 10, 10, 20, 20);
  const Patch blue = At(kBlue, 20.5, 15, 20, 10);
  Patch tinted = red;
  tinted.tint = 0x80808080;
  Patch clipped = At(kRed, 100, 100, 50, 50);
  clipped.clip = {110, 0, 200, 120};
  const PixelBox red_box{10, 10, 30, 30};
  const PixelBox blue_box{20, 15, 41, 25};
  const struct {
    const char* what;
    std::vector<Patch> before;
    std::vector<Patch> after;
    std::vector<PixelBox> changed;
  } cases[] = {
      {"still", {red, blue}, {red, blue}, {}},
      {"appeared", {red}, {red, blue}, {blue_box}},
      {"went", {red, blue}, {blue}, {red_box}},
      {"moved", {red}, {At(kRed, 50, 10, 20, 20)}, {red_box, {50, 10, 70, 30}}},
      {"changed", {red, blue}, {tinted, blue}, {red_box, red_box}},
      {"swapped", {red, blue}, {blue, red}, {red_box, red_box}},
      {"clipped", {}, {clipped}, {{110, 100, 150, 120}}},
      {"out of sight", {}, {At(kRed, 300, 10, 20, 20)}, {}},
  };
  for (const auto& [what, before, after, changed] : cases) {
    EXPECT_EQ(Sorted(ChangedBoxes({kWindow, before}, {kWindow, after})), Sorted(changed)) << what;
  }
  EXPECT_EQ(ChangedBoxes({{100, 100}, {red}}, {kWindow, {red}}), std::vector{kWhole});
}

// A scene of many patches, some of which move, turn, fade or change places at each frame, drawn as the window draws
// it, over what it showed before, comes out as it does when drawn whole: in a bitmap, and in pixels held elsewhere with
// more to a row than the window's width, of which those beyond it stay as they were.
TEST(FrameChanges, DrawnOverTheLastFrameMatchDrawnWhole) {
  constexpr int kPitch = kWindow.width + 3;
  constexpr Pixel kBeyond = 0x12345678;
  Random random(7);
  std::vector<Patch> patches;
  for (int i = 0; i < 40; ++i) {
    patches.push_back(At(i % 2 ? kRed : kBlue, random.Real(-20, 190), random.Real(-20, 140), random.Real(2, 60),
                         random.Real(2, 60), i % 5 == 0 ? random.Real(0, 3) : 0));
    patches.back().additive = i % 7 == 0;
  }
  Frame shown{kWindow, patches};
  Bitmap drawn;
  Rasterize(shown, drawn);
  std::vector<Pixel> held(static_cast<std::size_t>(kPitch) * kWindow.height, kBeyond);
  const PixelView view{held.data(), kPitch, kWindow};
  Rasterize(shown, view);
  int redrawn_pixels = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Frame next = shown;
    for (int change = 0; change < 3; ++change) {
      Patch& patch = next.patches[random.Int(0, static_cast<int>(next.patches.size()) - 1)];
      switch (random.Int(0, 3)) {
        case 0:
          for (Corner& corner : patch.corners) corner.x += random.Real(-5, 5);
          break;
        case 1:
          patch.tint = MakePixel(1, 1, 1, random.Real());
          break;
        case 2:
          std::swap(patch, next.patches[random.Int(0, static_cast<int>(next.patches.size()) - 1)]);
          break;
        default:
          patch.clip = {random.Int(0, 100), random.Int(0, 70), 200, 150};
      }
    }
    const std::vector<PixelBox> boxes = Rasterize(next, drawn, &shown);
    for (const PixelBox& box : boxes) redrawn_pixels += box.size().width * box.size().height;
    EXPECT_EQ(Rasterize(next, view, &shown), boxes);
    Bitmap whole;
    Rasterize(next, whole);
    for (int y = 0; y < kWindow.height; ++y) {
      ASSERT_TRUE(std::equal(whole.Row(y), whole.Row(y) + kWindow.width, drawn.Row(y))) << "frame " << frame;
      ASSERT_TRUE(std::equal(whole.Row(y), whole.Row(y) + kWindow.width, view.Row(y))) << "frame " << frame;
      ASSERT_TRUE(
          std::all_of(view.Row(y) + kWindow.width, view.Row(y) + kPitch, [&](Pixel p) { return p == kBeyond; }));
    }
    shown = std::move(next);
  }
  EXPECT_LT(redrawn_pixels, 30 * kWindow.width * kWindow.height / 2);
  EXPECT_TRUE(Rasterize(shown, drawn, &shown).empty());
}

}  // namespace
}  // namespace curio::desktop
