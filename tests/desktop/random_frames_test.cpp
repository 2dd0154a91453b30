#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/random.h"
#include "desktop/draw/frame_changes.h"
#include "desktop/draw/rasterizer.h"
#include "desktop/patches.h"

namespace curio::desktop {
namespace {

using Picture = std::shared_ptr<const Bitmap>;

// Of random colours, each pixel opaque at `opaque` odds and of a random opacity otherwise; with its four corner pixels
// clear, as a window's frame with round corners, where `round`. Its opaque parts are noted, as a picture's to be shown.
Picture Noise(Random& random, PixelSize size, double opaque, bool round = false) {
  auto bitmap = std::make_shared<Bitmap>(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const double alpha = random.Chance(opaque) ? 1 : random.Int(0, 255) / 255.0;
      bitmap->Row(y)[x] = MakePixel(random.Real(), random.Real(), random.Real(), alpha);
    }
  }
  if (round) {
    for (const int y : {0, size.height - 1}) bitmap->Row(y)[0] = bitmap->Row(y)[size.width - 1] = 0;
  }
  bitmap->NoteOpaqueParts();
  return bitmap;
}

Picture Plain(Pixel color) {
  auto bitmap = std::make_shared<Bitmap>(PixelSize{1, 1});
  *bitmap->Row(0) = color;
  bitmap->NoteOpaqueParts();
  return bitmap;
}

Patch At(const Picture& bitmap, double x, double y, double w, double h, const PixelBox& clip, Pixel tint = kWhite,
         double turn = 0) {
  return WholeAt(bitmap, x, y, w, h, clip, tint, turn);
}

// A window's frame: a bitmap with rims of a third of it, in nine slices, as one patch, or in the two triangles of each
// slice, as a grid draws it.
void AddFrame(std::vector<Patch>& patches, const Picture& wood, double x, double y, double w, double h, int how,
              const PixelBox& clip, Pixel tint) {
  if (how == 0) {
    patches.push_back(At(wood, x, y, w, h, clip, tint));
    return;
  }
  const double rim = std::min({6.0, w / 3, h / 3});
  const double third = wood->width() / 3.0;
  const std::array xs{x, x + rim, x + w - rim, x + w};
  const std::array ys{y, y + rim, y + h - rim, y + h};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const double u0 = column * third;
      const double v0 = row * third;
      const Corner a{xs[column], ys[row], u0, v0};
      const Corner b{xs[column + 1], ys[row], u0 + third, v0};
      const Corner c{xs[column + 1], ys[row + 1], u0 + third, v0 + third};
      const Corner d{xs[column], ys[row + 1], u0, v0 + third};
      if (how == 1) {
        patches.push_back({wood, {a, b, c, d}, clip, tint});
      } else {
        patches.push_back({wood, {a, b, c, c}, clip, tint});
        patches.push_back({wood, {a, c, d, d}, clip, tint});
      }
    }
  }
}

// A window over the map: a dim under it, its frame, a list of pictures that scrolls within a box of its own and slides
// out of sight to one side as a page turns, and a button. It opens and closes fading, or at once.
struct Window {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  int frame_kind = 0;
  // From 0 to 255, and what it changes by at each frame.
  int alpha = 255;
  int fading = 0;
  bool closing = false;
  double scroll = 0;
  // How far the list's page lies to the right of where it stands: a page turned away lies beside the window.
  double page = 0;
  Pixel button_tint = kWhite;
  std::vector<Picture> items;
};

// A screen that a player leaves standing and plays in by turns: a map with drifting mist and fireflies, windows over
// it, and at the top a pointer that bobs where it stands, over a glow that pulses, or flies to another place.
class Screen {
 public:
  explicit Screen(std::uint64_t seed) : random_(seed) {
    map_ = Noise(random_, {64, 48}, 1);
    mist_ = Noise(random_, {60, 12}, 0);
    firefly_ = Noise(random_, {5, 5}, 0.2);
    wood_ = Noise(random_, {12, 12}, 1, true);
    dim_ = Plain(kBlack);
    button_ = Noise(random_, {8, 6}, 1);
    arrow_ = Noise(random_, {8, 10}, 0.5);
    glow_ = Noise(random_, {14, 14}, 0.1);
    for (int i = 0; i < 6; ++i) pictures_.push_back(Noise(random_, {16, 10}, i % 2 ? 1 : 0.6));
  }

  // The next frame, after a few things changed, or none.
  Frame Next() {
    ++frame_;
    if (big_ > 0 && --big_ == 0) size_ = kSizes[0];
    if (frame_ % 250 == 100) {
      // As large as a screen, where a whole redraw is shared out among threads; for a few frames.
      size_ = {1280, 800};
      big_ = 3;
    } else if (big_ == 0 && random_.Chance(1.0 / 150)) {
      size_ = random_.Pick(kSizes);
    }
    calm_ = calm_ > 0 ? calm_ - 1 : random_.Chance(0.05) ? random_.Int(5, 40) : 0;
    if (calm_ == 0) Play();
    Drift();
    return Draw();
  }

  // The frames made so far.
  int frame() const { return frame_; }

 private:
  static constexpr std::array<PixelSize, 4> kSizes{{{320, 240}, {300, 220}, {347, 251}, {256, 256}}};

  double Real(double low, double high) { return random_.Real(low, high); }

  // What a player or the game does now and then.
  void Play() {
    const int count = static_cast<int>(windows_.size());
    if (count < 3 && random_.Chance(0.05)) {
      Window& window = windows_.emplace_back();
      window.w = Real(60, 220);
      window.h = Real(50, 180);
      window.x = std::round(Real(-30, size_.width - window.w + 30));
      window.y = std::round(Real(-20, size_.height - window.h + 20));
      window.frame_kind = random_.Int(0, 2);
      window.fading = random_.Chance(0.5) ? random_.Int(16, 64) : 0;
      window.alpha = window.fading > 0 ? 0 : 255;
      for (int i = random_.Int(2, 12); i > 0; --i) window.items.push_back(random_.Pick(pictures_));
    }
    for (Window& window : windows_) {
      if (!random_.Chance(0.1)) continue;
      switch (random_.Int(0, 7)) {
        case 0:
          window.closing = true;
          window.fading = random_.Chance(0.7) ? -random_.Int(16, 64) : -255;
          break;
        case 1:
          // To nothing, and back.
          window.fading = -random_.Int(16, 100);
          break;
        case 2:
          window.button_tint = random_.Chance(0.5) ? kWhite : MakePixel(Real(0, 1), Real(0, 1), Real(0, 1), 1);
          break;
        case 3:
          window.scroll += random_.Int(-12, 12) + (random_.Chance(0.5) ? 0 : Real(0, 1));
          break;
        case 4:
          window.page = random_.Chance(0.5) ? 0 : random_.Pick(std::array{-1.0, 1.0, 0.5}) * size_.width;
          break;
        case 5:
          // What a list shows changes, into a picture drawn anew.
          window.items[random_.Int(0, static_cast<int>(window.items.size()) - 1)] = Noise(random_, {16, 10}, 0.8);
          break;
        case 6:
          window.x += random_.Int(-4, 4);
          window.y += random_.Int(-3, 3);
          break;
        default:
          window.frame_kind = random_.Int(0, 2);
      }
    }
    if (random_.Chance(0.03)) {
      arrow_x_ = Real(-5, size_.width);
      arrow_y_ = Real(-5, size_.height);
    }
    if (random_.Chance(0.03)) with_glow_ = !with_glow_;
    if (random_.Chance(0.02)) pointing_ = !pointing_;
    if (random_.Chance(0.05)) {
      fireflies_.clear();
      for (int i = random_.Int(0, 4); i > 0; --i) fireflies_.push_back({Real(0, size_.width), Real(0, size_.height)});
    }
  }

  // What moves by itself at every frame.
  void Drift() {
    for (Window& window : windows_) {
      if (window.fading == 0) continue;
      window.alpha = std::clamp(window.alpha + window.fading, 0, 255);
      if (window.alpha == 255) window.fading = 0;
      // Shown once at nothing, and back.
      if (window.alpha == 0 && window.fading < 0 && !window.closing) window.fading = -window.fading;
    }
    std::erase_if(windows_, [](const Window& window) { return window.closing && window.alpha == 0; });
    // The mist slides at whole pixels, now and then at a fraction.
    mist_x_ += random_.Chance(0.3) ? 1 : random_.Chance(0.05) ? Real(0, 1) : 0;
    for (auto& [x, y] : fireflies_) {
      x += Real(-1.5, 1.5);
      y += Real(-1.5, 1.5);
    }
    if (pointing_) bob_ += 0.7;
  }

  Frame Draw() const {
    const PixelBox all{0, 0, size_.width, size_.height};
    Frame frame{size_, {}};
    auto& patches = frame.patches;
    patches.push_back(At(map_, 0, 0, size_.width, size_.height, all));
    for (int band = 0; band < 2; ++band) {
      const double x = std::fmod(mist_x_ * (band + 1), size_.width + 60.0) - 60;
      patches.push_back(At(mist_, x, size_.height * (0.55 + 0.2 * band), 60, 12, all, 0xb3b3b3b3));
    }
    for (const auto& [x, y] : fireflies_) {
      patches.push_back(At(firefly_, x, y, 5, 5, all, 0xffffe080));
      patches.back().additive = true;
    }
    for (const Window& window : windows_) {
      const double a = window.alpha / 255.0;
      patches.push_back(At(dim_, 0, 0, size_.width, size_.height, all, MakePixel(0, 0, 0, 0.5 * a)));
      const Pixel fade = MakePixel(1, 1, 1, a);
      AddFrame(patches, wood_, window.x, window.y, window.w, window.h, window.frame_kind, all, fade);
      const PixelBox list{static_cast<int>(window.x + 8 + window.page), static_cast<int>(window.y + 8),
                          static_cast<int>(window.x + window.w - 8 + window.page),
                          static_cast<int>(window.y + window.h - 16)};
      if (!list.empty()) {
        for (std::size_t i = 0; i < window.items.size(); ++i) {
          patches.push_back(
              At(window.items[i], list.left + 2, list.top + 2 + 12.0 * i - window.scroll, 16, 10, list, fade));
        }
      }
      patches.push_back(At(button_, window.x + window.w - 20, window.y + window.h - 12, 16, 10, all,
                           Faded(window.button_tint, window.alpha)));
    }
    if (!pointing_) return frame;
    const double bob = 2 * std::sin(bob_);
    if (with_glow_) {
      patches.push_back(
          At(glow_, arrow_x_ - 3, arrow_y_ - 2, 14, 14, all, MakePixel(1, 1, 1, 0.6 + 0.3 * std::sin(bob_))));
    }
    patches.push_back(At(arrow_, arrow_x_ + bob, arrow_y_ + bob, 8, 10, all, kWhite, 0.3));
    return frame;
  }

  Random random_;
  Picture map_, mist_, firefly_, wood_, dim_, button_, arrow_, glow_;
  std::vector<Picture> pictures_;
  PixelSize size_ = kSizes[0];
  int big_ = 0;
  int frame_ = 0;
  int calm_ = 0;
  std::vector<Window> windows_;
  double mist_x_ = 0;
  std::vector<std::array<double, 2>> fireflies_;
  double arrow_x_ = 150.3;
  double arrow_y_ = 40.6;
  bool with_glow_ = true;
  bool pointing_ = true;
  double bob_ = 0;
};

// Screens that change at random, frame by frame, each drawn over the last one as a window draws it, with the backdrop
// that it keeps, come out pixel for pixel as the same frames drawn whole. Its bitmaps are shown as a window shows them:
// none changes once shown. The shortcuts all serve: the backdrop, frames that draw nothing, and far fewer pixels drawn
// than there are.
TEST(FrameChanges, RandomScreensDrawnOverTheLastFrameMatchDrawnWhole) {
  constexpr int kFrames = 1000;
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    Screen screen(seed);
    Frame shown = screen.Next();
    Bitmap drawn;
    Rasterize(shown, drawn);
    NoteShown(shown);
    Backdrop backdrop;
    int served = 0;
    int still = 0;
    double redrawn = 0;
    double pixels = 0;
    for (int i = 1; i < kFrames; ++i) {
      Frame next = screen.Next();
      const int uses = backdrop.uses();
      const std::vector<PixelBox> boxes = Rasterize(next, drawn, &shown, &backdrop);
      served += backdrop.uses() > uses;
      still += boxes.empty();
      for (const PixelBox& box : boxes) redrawn += 1.0 * box.size().width * box.size().height;
      pixels += 1.0 * next.size.width * next.size.height;
      Bitmap whole;
      Rasterize(next, whole);
      for (int y = 0; y < next.size.height; ++y) {
        const Pixel* want = whole.Row(y);
        const Pixel* got = std::as_const(drawn).Row(y);
        const auto x = std::mismatch(want, want + next.size.width, got).first - want;
        ASSERT_EQ(x, next.size.width) << "seed " << seed << ", frame " << screen.frame() << " of " << next.size.width
                                      << " by " << next.size.height << ": pixel (" << x << ", " << y << ") is "
                                      << std::hex << got[x] << ", drawn whole " << want[x];
      }
      NoteShown(next);
      shown = std::move(next);
    }
    EXPECT_GT(served, kFrames / 20) << "seed " << seed;
    EXPECT_GT(still, 0) << "seed " << seed;
    EXPECT_LT(redrawn, pixels / 2) << "seed " << seed;
  }
}

}  // namespace
}  // namespace curio::desktop
