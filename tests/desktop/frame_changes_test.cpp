#include "desktop/draw/frame_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/random.h"
#include "desktop/draw/rasterizer.h"
#include "desktop/patches.h"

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
  return WholeAt(bitmap, x, y, w, h, kWhole, kWhite, turn);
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
  // Its clip, as that of a list scrolled away, lies beside the window.
  Patch clipped_away = At(kRed, 10, 10, 20, 20);
  clipped_away.clip = {250, 0, 300, 120};
  // Equal to another at the edge of the window, where its places are zeros of the other sign.
  const Patch at_edge = At(kBlue, 0, 0, 20, 10);
  Patch at_other_zero = at_edge;
  for (Corner& corner : at_other_zero.corners) {
    for (double* place : {&corner.x, &corner.y, &corner.u, &corner.v}) *place = *place == 0 ? -0.0 : *place;
  }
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
      {"came again", {red, blue}, {red, blue, red}, {red_box}},
      {"went of two alike", {red, red, blue}, {red, blue}, {red_box}},
      {"went from before one at the other zero", {red, at_edge}, {at_other_zero}, {red_box}},
      {"clipped", {}, {clipped}, {{110, 100, 150, 120}}},
      {"out of sight", {}, {At(kRed, 300, 10, 20, 20)}, {}},
      {"clipped beside the window", {red}, {red, clipped_away}, {}},
  };
  for (const auto& [what, before, after, changed] : cases) {
    EXPECT_EQ(Sorted(ChangedBoxes({kWindow, before}, {kWindow, after})), Sorted(changed)) << what;
  }
  EXPECT_EQ(ChangedBoxes({{100, 100}, {red}}, {kWindow, {red}}), std::vector{kWhole});
}

// A scene of many patches, some of which move, turn, fade, change places, go or come again at each frame, drawn as the
// window draws it, over what it showed before, comes out as it does when drawn whole: in a bitmap, and in pixels held
// elsewhere with more to a row than the window's width, of which those beyond it stay as they were.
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
      switch (random.Int(0, 5)) {
        case 0:
          for (Corner& corner : patch.corners) corner.x += random.Real(-5, 5);
          break;
        case 1:
          patch.tint = MakePixel(1, 1, 1, random.Real());
          break;
        case 2:
          std::swap(patch, next.patches[random.Int(0, static_cast<int>(next.patches.size()) - 1)]);
          break;
        case 3:
          patch.clip = {random.Int(0, 100), random.Int(0, 70), 200, 150};
          break;
        case 4:
          next.patches.erase(next.patches.begin() + (&patch - next.patches.data()));
          break;
        default: {
          // Shown once more, over or under the others.
          const Patch again = patch;
          next.patches.insert(next.patches.begin() + random.Int(0, static_cast<int>(next.patches.size())), again);
        }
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

// Opaque all over but for its four corner pixels, which are clear, as a window's frame with round corners; its opaque
// parts noted, as those of a picture to be shown are.
std::shared_ptr<const Bitmap> Wooden() {
  auto bitmap = std::make_shared<Bitmap>(PixelSize{8, 6});
  for (int y = 0; y < bitmap->height(); ++y) {
    for (int x = 0; x < bitmap->width(); ++x) bitmap->Row(y)[x] = (x + y) % 2 ? 0xff804020 : 0xff603010;
  }
  for (const auto& [x, y] : {std::pair{0, 0}, {7, 0}, {0, 5}, {7, 5}}) bitmap->Row(y)[x] = 0;
  bitmap->NoteOpaqueParts();
  return bitmap;
}

const auto kWood = Wooden();

// The same rectangle in two triangles, as a grid draws a picture.
std::vector<Patch> Triangles(const Patch& patch) {
  const auto& [a, b, c, d] = patch.corners;
  return {{patch.bitmap, {a, b, c, c}, patch.clip, patch.tint}, {patch.bitmap, {a, c, d, d}, patch.clip, patch.tint}};
}

// A change that opaque patches over it hide marks no box; one that they hide in part marks only what shows of it.
TEST(FrameChanges, AreOnlyWhatOpaquePatchesOverThemLeaveInSight) {
  const Patch window = At(kWood, 20, 10, 120, 100);
  const Patch before = At(kBlue, 60, 40, 50, 20);
  const Patch after = At(kBlue, 64, 40, 50, 20);
  const Patch wide_before = At(kBlue, 100, 40, 60, 20);
  const Patch wide_after = At(kBlue, 104, 40, 60, 20);
  Patch tinted = window;
  tinted.tint = 0xffc0a080;
  Patch faded = window;
  faded.tint = 0xf0f0f0f0;
  Patch added = window;
  added.additive = true;
  // The window in two halves, which meet at whole pixels.
  const std::vector<Patch> slices{At(kWood, 20, 10, 60, 100), At(kWood, 80, 10, 60, 100)};
  const std::vector<Patch> triangles = Triangles(window);
  const PixelBox blue_before{60, 40, 110, 60};
  const PixelBox blue_after{64, 40, 114, 60};
  const struct {
    const char* what;
    std::vector<Patch> under;
    std::vector<Patch> over;
    std::vector<PixelBox> changed;
  } cases[] = {
      {"under a window", {}, {window}, {}},
      {"partly under a window", {}, {window}, {{140, 40, 160, 60}, {140, 40, 164, 60}}},
      {"under a window tinted with a colour", {}, {tinted}, {}},
      {"under a window in two halves", {}, slices, {}},
      {"under a window in triangles", {}, triangles, {}},
      {"under a faded window", {}, {faded}, {blue_before, blue_after}},
      {"under an added window", {}, {added}, {blue_before, blue_after}},
      {"over a window", {window}, {}, {blue_before, blue_after}},
  };
  for (const auto& [what, under, over, changed] : cases) {
    const bool wide = std::string_view(what).starts_with("partly");
    std::vector<Patch> shown = under;
    std::vector<Patch> next = under;
    shown.push_back(wide ? wide_before : before);
    next.push_back(wide ? wide_after : after);
    shown.insert(shown.end(), over.begin(), over.end());
    next.insert(next.end(), over.begin(), over.end());
    EXPECT_EQ(Sorted(ChangedBoxes({kWindow, shown}, {kWindow, next})), Sorted(changed)) << what;
  }
  // What went from over a window shows it, also where patches came under the window, so that it now has more under it.
  EXPECT_EQ(ChangedBoxes({kWindow, {window, before}},
                         {kWindow, {At(kRed, 50, 40, 10, 10), At(kRed, 100, 70, 10, 10), window}}),
            std::vector{blue_before});
  // A window that moves or changes hides nothing of what changes under it.
  EXPECT_EQ(Sorted(ChangedBoxes({kWindow, {before, window}}, {kWindow, {after, At(kWood, 21, 10, 120, 100)}})),
            Sorted({blue_before, blue_after, {20, 10, 140, 110}, {21, 10, 141, 110}}));
  EXPECT_EQ(Sorted(ChangedBoxes({kWindow, {before, window}}, {kWindow, {after, tinted}})),
            Sorted({blue_before, blue_after, {20, 10, 140, 110}, {20, 10, 140, 110}}));
}

// Frames where patches move under windows, some in triangles, which now and then move, fade or come to lie otherwise,
// drawn over the frame shown, come out as they do when drawn whole; they draw less than the same frames do where the
// windows' opaque parts are not known.
TEST(FrameChanges, HiddenByOpaquePatchesDrawnOverTheLastFrameMatchDrawnWhole) {
  const auto unknown = std::make_shared<const Bitmap>(kWood->Cropped({0, 0, kWood->width(), kWood->height()}));
  const auto redrawn_under = [&](const std::shared_ptr<const Bitmap>& wood) {
    Random random(11);
    std::vector<Patch> patches;
    for (int i = 0; i < 24; ++i) {
      patches.push_back(At(i % 2 ? kRed : kBlue, random.Real(-20, 190), random.Real(-20, 140), random.Real(2, 60),
                           random.Real(2, 60), i % 6 == 0 ? random.Real(0, 3) : 0));
      patches.back().additive = i % 7 == 0;
    }
    const auto moving = static_cast<int>(patches.size());
    for (int i = 0; i < 8; ++i) {
      const Patch window = At(wood, random.Real(-10, 130), random.Real(-10, 90), random.Real(40, 110),
                              random.Real(30, 90), i == 5 ? random.Real(0, 3) : 0);
      if (i % 3 == 1) {
        for (const Patch& triangle : Triangles(window)) patches.push_back(triangle);
      } else {
        patches.push_back(window);
      }
    }
    Frame shown{kWindow, patches};
    Bitmap drawn;
    Rasterize(shown, drawn);
    double redrawn = 0;
    for (int frame = 0; frame < 40; ++frame) {
      Frame next = shown;
      for (int change = 0; change < 4; ++change) {
        for (Corner& corner : next.patches[random.Int(0, moving - 1)].corners) corner.x += random.Real(-5, 5);
      }
      if (frame % 5 == 0) {
        const int last = static_cast<int>(next.patches.size()) - 1;
        Patch& patch = next.patches[random.Int(moving, last)];
        switch (random.Int(0, 2)) {
          case 0:
            for (Corner& corner : patch.corners) corner.y += random.Real(-3, 3);
            break;
          case 1:
            patch.tint = random.Int(0, 1) ? kWhite : MakePixel(1, 1, 1, random.Real());
            break;
          default:
            std::swap(patch, next.patches[random.Int(0, last)]);
        }
      }
      for (const PixelBox& box : Rasterize(next, drawn, &shown)) redrawn += 1.0 * box.size().width * box.size().height;
      Bitmap whole;
      Rasterize(next, whole);
      bool alike = true;
      for (int y = 0; y < kWindow.height; ++y)
        alike &= std::equal(whole.Row(y), whole.Row(y) + kWindow.width, drawn.Row(y));
      EXPECT_TRUE(alike) << "frame " << frame;
      shown = std::move(next);
    }
    return redrawn;
  };
  EXPECT_LT(redrawn_under(kWood), 0.75 * redrawn_under(unknown));
}

// A picture that bobs at the top of the frame, over small ones that stand still round it, drawn over the backdrop kept
// under it, comes out as it does when drawn whole, also where it comes over those that no change reached before; most
// frames are drawn over the backdrop.
TEST(FrameChanges, BobbingOverTheBackdropUnderItDrawnOverTheLastFrameMatchDrawnWhole) {
  constexpr PixelSize kWide{400, 300};
  std::vector<Patch> under{At(kWood, 0, 0, 400, 300)};
  for (int x = 150; x < 260; x += 9) {
    for (int y = 100; y < 200; y += 9) under.push_back(At(kRed, x, y, 4, 4));
  }
  for (Patch& patch : under) patch.clip = {0, 0, kWide.width, kWide.height};
  const auto bobbing = [&](int step) {
    Frame frame{kWide, under};
    frame.patches.push_back(At(kBlue, 180.3 + 0.7 * step, 130.2 + 0.5 * step, 10, 8));
    frame.patches.back().clip = {0, 0, kWide.width, kWide.height};
    return frame;
  };
  Frame shown = bobbing(0);
  Bitmap drawn;
  Rasterize(shown, drawn);
  Backdrop backdrop;
  int served = 0;
  for (int step = 1; step < 30; ++step) {
    Frame next = bobbing(step);
    const int uses = backdrop.uses();
    Rasterize(next, drawn, &shown, &backdrop);
    served += backdrop.uses() > uses;
    Bitmap whole;
    Rasterize(next, whole);
    for (int y = 0; y < kWide.height; ++y) {
      ASSERT_TRUE(std::equal(whole.Row(y), whole.Row(y) + kWide.width, drawn.Row(y)))
          << "step " << step << " row " << y;
    }
    shown = std::move(next);
  }
  // Drawn anew now and then, as the picture comes over those that no change reached before.
  EXPECT_GT(served, 20);
}

}  // namespace
}  // namespace curio::desktop
