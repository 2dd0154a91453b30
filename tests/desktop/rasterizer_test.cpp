#include "desktop/draw/rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/random.h"
#include "desktop/draw/sampling.h"
#include "desktop/without_threads.h"

namespace curio::desktop {
namespace {

constexpr PixelSize kWindow{64, 48};
constexpr PixelBox kWhole{0, 0, 64, 48};
constexpr double kFixedOne = 1 << 16;

// Of one colour where `fill` is given. Its opaque parts are noted, as those of a picture to be shown are.
std::shared_ptr<Bitmap> Noise(PixelSize size, std::uint64_t seed, bool opaque = false, Pixel fill = 0) {
  Random random(seed);
  auto bitmap = std::make_shared<Bitmap>(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const double alpha = opaque || random.Int(0, 4) == 0 ? 1 : random.Int(0, 255) / 255.0;
      bitmap->Row(y)[x] =
          MakePixel(random.Int(0, 255) / 255.0, random.Int(0, 255) / 255.0, random.Int(0, 255) / 255.0, alpha);
      if (fill != 0) bitmap->Row(y)[x] = fill;
    }
  }
  bitmap->NoteOpaqueParts();
  return bitmap;
}

// Over the rectangle from (x, y) of the window, the whole bitmap.
Patch Shown(const std::shared_ptr<const Bitmap>& bitmap, double x, double y, double w, double h, Pixel tint = kWhite) {
  const double bw = bitmap->width();
  const double bh = bitmap->height();
  return {bitmap,
          {Corner{x, y, 0, 0}, Corner{x + w, y, bw, 0}, Corner{x + w, y + h, bw, bh}, Corner{x, y + h, 0, bh}},
          kWhole,
          tint};
}

// Each channel from `a` at a share of 0 to `b` at 256, rounded down.
Pixel Mix(Pixel a, Pixel b, int share) {
  Pixel mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int channel = ((a >> shift & 0xff) * (256 - share) + (b >> shift & 0xff) * share) >> 8;
    mixed |= static_cast<Pixel>(channel) << shift;
  }
  return mixed;
}

Pixel Tint(Pixel pixel, Pixel tint) {
  Pixel tinted = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    tinted |= ((pixel >> shift & 0xff) * ((tint >> shift & 0xff) + 1)) >> 8 << shift;
  }
  return tinted;
}

// The window as the rasterizer must draw an upright picture over `rect` of the window, one pixel at a time: each
// pixel's centre is found in the bitmap in sixteenths of sixteenths, its four neighbours are mixed across and then
// down, each clamped to the bitmap's edges, and the result is tinted and laid over what is below.
Bitmap Expected(const Bitmap& under, const Bitmap& bitmap, double x, double y, double w, double h, Pixel tint) {
  Bitmap window = under;
  const double per_x = bitmap.width() / w;
  const double per_y = bitmap.height() / h;
  const auto first = [](double place) { return static_cast<int>(std::ceil(place - 0.5)); };
  const int left = std::clamp(first(x), 0, kWindow.width);
  const int right = std::clamp(first(x + w), 0, kWindow.width);
  const int top = std::clamp(first(y), 0, kWindow.height);
  const int bottom = std::clamp(first(y + h), 0, kWindow.height);
  const int last_column = bitmap.width() - 1;
  const int last_row = bitmap.height() - 1;
  for (int row = top; row < bottom; ++row) {
    const auto v = std::llround(((row + 0.5 - y) * per_y - 0.5) * kFixedOne);
    const auto start = std::llround(((left + 0.5 - x) * per_x - 0.5) * kFixedOne);
    for (int column = left; column < right; ++column) {
      const std::int64_t u = start + (column - left) * std::llround(per_x * kFixedOne);
      const auto at = [&](std::int64_t place, int across, int down) {
        const int c = std::clamp(static_cast<int>(place >> 16) + across, 0, last_column);
        const int r = std::clamp(static_cast<int>(v >> 16) + down, 0, last_row);
        return bitmap.Row(r)[c];
      };
      const int across = static_cast<int>(u >> 8 & 0xff);
      const int down = static_cast<int>(v >> 8 & 0xff);
      const Pixel sampled = Mix(Mix(at(u, 0, 0), at(u, 1, 0), across), Mix(at(u, 0, 1), at(u, 1, 1), across), down);
      Pixel& target = window.Row(row)[column];
      target = Over(Tint(sampled, tint), target);
    }
  }
  return window;
}

// Pictures that move or grow are filtered between their pixels, in a window and in any part of it, however the
// picture lies against the window's pixels and its edges, and whatever it hides.
TEST(Rasterizer, FiltersUprightPicturesToTheLastBit) {
  const auto background = Noise(kWindow, 1, true);
  // A hair wider than its own pixels, as a picture that is placed at the window's scale may come out.
  const double near_own_scale = 40 * (1 - 1 / 4096.0);
  const struct {
    const char* what;
    PixelSize size;
    double x, y, w, h;
    Pixel tint;
    bool opaque = false;
    Pixel fill = 0;
  } cases[] = {
      {"shifted by a fraction", {20, 10}, 5.3, 7.75, 20, 10, kWhite},
      {"on whole rows", {21, 9}, 3.6, 4, 21, 9, kWhite},
      {"on whole pixels", {16, 16}, 2, 3, 16, 16, kWhite},
      {"with its edges on the centres of pixels", {10, 6}, 4.5, 6.5, 10.0, 6.0, kWhite},
      {"grown", {8, 6}, 10.2, 2.4, 32, 24, kWhite},
      {"shrunk", {40, 32}, 1.1, 0.3, 20, 16, kWhite},
      {"faded", {15, 11}, 20.5, 20.5, 30, 22, 0x80808080},
      {"coloured", {15, 11}, 20.5, 20.5, 30, 22, 0xc0ff4020},
      {"over the window's edges", {24, 18}, -6.4, 38.2, 48, 36, 0xe0e0e0e0},
      {"one pixel wide", {1, 5}, 30.25, 10.5, 1, 5, kWhite},
      {"near its own scale", {40, 12}, 3.3, 5.6, near_own_scale, 12, kWhite},
      {"faded near its own scale", {40, 12}, 3.3, 5.6, near_own_scale, 12, 0x99999999},
      {"faded and a little shrunk", {40, 12}, 3.3, 5.6, 38, 12, 0x99999999},
      {"faded on whole rows", {37, 9}, 12.7, 30, 37, 9, 0x40404040},
      {"faded on whole pixels", {16, 16}, 2, 3, 16, 16, 0x80808080, true},
      {"opaque across the window", {70, 20}, -3.5, 11.25, 70, 20, kWhite, true},
      {"opaque on whole pixels across the window", {70, 20}, -2, 5, 70, 20, kWhite, true},
      {"opaque and grown across the window", {30, 8}, -4.4, 9.1, 75, 20, kWhite, true},
      {"with holes across the window", {70, 20}, -2, 5, 70, 20, kWhite},
      {"faded, opaque, across the window", {70, 20}, -3.5, 11.25, 70, 20, 0xf0f0f0f0, true},
      {"coloured, opaque, grown", {30, 8}, 4.4, 9.1, 45, 20, 0xffc08040, true},
      {"a dim of one colour", {24, 18}, -6.4, 3.2, 80, 50, 0xe6e6e6e6, true, 0xff000000},
      {"a fill of one colour, coloured", {1, 1}, 10.5, 3.25, 30, 21, 0xff40c080, true, 0xffffffff},
      {"a fill of one colour, coloured and faded", {2, 2}, 10.5, 3.25, 31, 21, 0x9040c080, true, 0xffffffff},
      {"a light of one colour", {4, 4}, 3, 3, 30, 20, 0x80808080, false, 0x80402010},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto bitmap = Noise(c.size, 7, c.opaque, c.fill);
    const Patch patch = Shown(bitmap, c.x, c.y, c.w, c.h, c.tint);
    const Patch under = Shown(background, 0, 0, 64, 48);
    const Frame before{kWindow, {under}};
    const Frame after{kWindow, {under, patch}};
    const Bitmap expected = Expected(*background, *bitmap, c.x, c.y, c.w, c.h, c.tint);
    Bitmap whole;
    Rasterize(after, whole);
    // Drawn in part, the boxes start elsewhere in the picture's rows.
    Bitmap in_part;
    Rasterize(before, in_part);
    Rasterize(after, in_part, &before);
    for (int y = 0; y < kWindow.height; ++y) {
      ASSERT_TRUE(std::equal(expected.Row(y), expected.Row(y) + kWindow.width, whole.Row(y))) << "row " << y;
      ASSERT_TRUE(std::equal(expected.Row(y), expected.Row(y) + kWindow.width, in_part.Row(y))) << "row " << y;
    }
  }
}

// Pictures that are turned are filtered between their pixels as upright ones are, each pixel's place stepped along
// its row from the row's first pixel, also where its neighbours lie past the bitmap's edges.
TEST(Rasterizer, FiltersTurnedPicturesToTheLastBit) {
  const auto background = Noise(kWindow, 1, true);
  const struct {
    const char* what;
    PixelSize size;
    double x, y, angle, scale;
    Pixel tint;
  } cases[] = {
      {"a little turned", {20, 14}, 20.3, 6.7, 0.1, 1, kWhite},
      {"turned and shrunk, as a lesson's arrow", {30, 40}, 33.2, 2.6, 2.36, 0.7, kWhite},
      {"turned and grown", {6, 5}, 12.6, 20.1, -0.8, 3.3, kWhite},
      {"turned and faded", {24, 18}, 30.5, 10.25, 1.7, 1.2, 0x80808080},
      {"turned and coloured", {24, 18}, 30.5, 10.25, -2.2, 0.9, 0xc0ff4020},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto bitmap = Noise(c.size, 7);
    const double cosine = std::cos(c.angle) * c.scale;
    const double sine = std::sin(c.angle) * c.scale;
    const auto at = [&](double u, double v) {
      return Corner{c.x + cosine * u - sine * v, c.y + sine * u + cosine * v, u, v};
    };
    const double w = c.size.width;
    const double h = c.size.height;
    const Patch patch{bitmap, {at(0, 0), at(w, 0), at(w, h), at(0, h)}, kWhole, c.tint};
    const Patch under = Shown(background, 0, 0, 64, 48);
    Bitmap drawn;
    Rasterize(Frame{kWindow, {under, patch}}, drawn);
    // The place in the bitmap of each pixel, as the corners give it.
    const auto& [a, b, cc, d] = patch.corners;
    const double area = (b.x - a.x) * (cc.y - a.y) - (cc.x - a.x) * (b.y - a.y);
    const auto slope = [&](double at_a, double at_b, double at_c, double& per_x, double& per_y) {
      per_x = ((at_b - at_a) * (cc.y - a.y) - (at_c - at_a) * (b.y - a.y)) / area;
      per_y = ((at_c - at_a) * (b.x - a.x) - (at_b - at_a) * (cc.x - a.x)) / area;
      return at_a - per_x * a.x - per_y * a.y;
    };
    double u_x, u_y, v_x, v_y;
    const double u_0 = slope(a.u, b.u, cc.u, u_x, u_y);
    const double v_0 = slope(a.v, b.v, cc.v, v_x, v_y);
    const std::int64_t u_step = std::llround(u_x * kFixedOne);
    const std::int64_t v_step = std::llround(v_x * kFixedOne);
    Bitmap expected = *background;
    const int last_column = c.size.width - 1;
    const int last_row = c.size.height - 1;
    for (int y = 0; y < kWindow.height; ++y) {
      const auto [first, end] = RowCover(patch, y, 0, kWindow.width);
      std::int64_t u = std::llround((u_0 + u_x * (first + 0.5) + u_y * (y + 0.5) - 0.5) * kFixedOne);
      std::int64_t v = std::llround((v_0 + v_x * (first + 0.5) + v_y * (y + 0.5) - 0.5) * kFixedOne);
      for (int x = first; x < end; ++x, u += u_step, v += v_step) {
        const auto pixel = [&](int across, int down) {
          const int column = std::clamp(static_cast<int>(u >> 16) + across, 0, last_column);
          const int row = std::clamp(static_cast<int>(v >> 16) + down, 0, last_row);
          return bitmap->Row(row)[column];
        };
        const int across = static_cast<int>(u >> 8 & 0xff);
        const int down = static_cast<int>(v >> 8 & 0xff);
        const Pixel sampled = Mix(Mix(pixel(0, 0), pixel(1, 0), across), Mix(pixel(0, 1), pixel(1, 1), across), down);
        expected.Row(y)[x] = Over(Tint(sampled, c.tint), expected.Row(y)[x]);
      }
    }
    for (int y = 0; y < kWindow.height; ++y) {
      ASSERT_TRUE(std::equal(expected.Row(y), expected.Row(y) + kWindow.width, drawn.Row(y))) << "row " << y;
    }
  }
}

// A bitmap that is noted as opaque, as `fill` or as noise, and whose pixels are all made clear after: a row drawn from
// it, as from the topmost opaque layer there, lays those clear pixels as they are, and what is under it is not drawn.
std::shared_ptr<const Bitmap> ClearedAfterNoting(PixelSize size, Pixel fill = 0) {
  auto bitmap = Noise(size, 3, true, fill);
  for (int y = 0; y < size.height; ++y) std::fill_n(bitmap->Row(y), size.width, 0);
  return bitmap;
}

// The pixels that the patches cover.
int Covered(const std::vector<Patch>& patches) {
  int covered = 0;
  for (const Patch& patch : patches) {
    for (int y = 0; y < kWindow.height; ++y) {
      const auto [first, end] = RowCover(patch, y, 0, kWindow.width);
      covered += std::max(0, end - first);
    }
  }
  return covered;
}

// A row under an opaque picture starts from it, be it grown, tinted with a colour, a plain fill, in nine slices or in
// triangles: nothing under it is drawn there. Under one that is faded or added, all is.
TEST(Rasterizer, DrawsARowFromTheTopmostOpaquePicture) {
  const auto background = Noise(kWindow, 1, true);
  const auto cleared = ClearedAfterNoting({12, 12});
  // The slices of a picture with rims of 4 pixels, as a window's frame is drawn, the middle keeping half a pixel clear.
  std::vector<Patch> slices;
  const double xs[] = {5, 9, 40, 44};
  const double ys[] = {4, 8, 30, 34};
  const double us[] = {0, 4, 8.5, 12};
  const double vs[] = {0, 4, 8.5, 12};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const double u0 = column == 1 ? 4.5 : us[column];
      const double v0 = row == 1 ? 4.5 : vs[row];
      const double u1 = column == 1 ? 7.5 : us[column + 1];
      const double v1 = row == 1 ? 7.5 : vs[row + 1];
      slices.push_back({cleared,
                        {Corner{xs[column], ys[row], u0, v0}, Corner{xs[column + 1], ys[row], u1, v0},
                         Corner{xs[column + 1], ys[row + 1], u1, v1}, Corner{xs[column], ys[row + 1], u0, v1}},
                        kWhole});
    }
  }
  const Corner a{7.25, 6.5, 0, 0};
  const Corner b{50.75, 6.5, 12, 0};
  const Corner c{50.75, 40.5, 12, 12};
  const Corner d{7.25, 40.5, 0, 12};
  const std::vector<Patch> triangles{{cleared, {a, b, c, c}, kWhole}, {cleared, {a, c, d, d}, kWhole}};
  Patch added = Shown(cleared, 10, 5, 20, 10);
  added.additive = true;
  const struct {
    const char* what;
    std::vector<Patch> patches;
    bool starts;
  } cases[] = {
      {"on whole pixels", {Shown(cleared, 10, 5, 20, 10)}, true},
      {"grown", {Shown(cleared, 10.3, 5.6, 33.1, 20.2)}, true},
      {"tinted with a colour", {Shown(cleared, 10.3, 5.6, 33.1, 20.2, 0xff80c0ff)}, true},
      {"a plain fill", {Shown(ClearedAfterNoting({1, 1}, kWhite), 3.5, 2.5, 50, 30, 0xff336699)}, true},
      {"in nine slices", slices, true},
      {"in triangles", triangles, true},
      {"faded", {Shown(cleared, 10.3, 5.6, 33.1, 20.2, 0xf0f0f0f0)}, false},
      {"added", {added}, false},
  };
  for (const auto& [what, patches, starts] : cases) {
    SCOPED_TRACE(what);
    Frame frame{kWindow, {Shown(background, 0, 0, 64, 48)}};
    frame.patches.insert(frame.patches.end(), patches.begin(), patches.end());
    Bitmap drawn;
    Rasterize(frame, drawn);
    int clear = 0;
    for (int y = 0; y < kWindow.height; ++y)
      clear += static_cast<int>(std::count(drawn.Row(y), drawn.Row(y) + kWindow.width, 0));
    EXPECT_EQ(clear, starts ? Covered(patches) : 0);
  }
}

// A picture that bobs near the top of a still screen, turned and shrunk over a dim, a window's frame and a map whose
// parts move elsewhere, under buttons that stand still, is drawn over the backdrop kept under it; each frame comes out
// as it does drawn whole, while it bobs, when a part under it moves, when one under it goes, and when it flies across
// and bobs there.
TEST(Rasterizer, DrawsAPictureThatBobsOverTheBackdropUnderIt) {
  constexpr PixelSize kWide{320, 240};
  const PixelBox all{0, 0, kWide.width, kWide.height};
  const auto shown = [&](const std::shared_ptr<const Bitmap>& bitmap, double x, double y, double w, double h,
                         Pixel tint = kWhite) {
    Patch patch = Shown(bitmap, x, y, w, h, tint);
    patch.clip = all;
    return patch;
  };
  const auto map = Noise(kWide, 1, true);
  auto glow = Noise({40, 30}, 2);
  const auto mist = Noise({60, 12}, 4);
  const auto dim = Noise({4, 4}, 5, true, 0xff000000);
  const auto frame = Noise({12, 12}, 6, true);
  const auto arrow = Noise({10, 14}, 8);
  // At (x, y), a quarter of a turn and a little more, two thirds of its size.
  const auto turned = [&](double x, double y) {
    const double c = std::cos(1.7) * 2 / 3;
    const double s = std::sin(1.7) * 2 / 3;
    const auto at = [&](double u, double v) { return Corner{x + c * u - s * v, y + s * u + c * v, u, v}; };
    return Patch{arrow, {at(0, 0), at(10, 0), at(10, 14), at(0, 14)}, all};
  };
  const auto screen = [&](double mist_x, double glow_x, double arrow_x, double arrow_y, bool with_glow) {
    Frame f{kWide, {shown(map, 0, 0, 320, 240)}};
    if (with_glow) f.patches.push_back(shown(glow, glow_x, 95.5, 40, 30));
    f.patches.push_back(shown(mist, mist_x, 200.25, 60, 12, 0xb3b3b3b3));
    f.patches.push_back(shown(dim, 0, 0, 320, 240, 0x80808080));
    f.patches.push_back(shown(frame, 20.5, 20.5, 130.25, 150.75));
    f.patches.push_back(turned(arrow_x, arrow_y));
    // Still, over it: a faded button beside it, and the buttons of a panel far off.
    f.patches.push_back(shown(glow, 150.5, 112.5, 12, 8, 0xa0a0a0a0));
    f.patches.push_back(shown(frame, 290, 5, 20, 10));
    f.patches.push_back(shown(frame, 290, 20, 20, 10));
    return f;
  };
  std::vector<Frame> frames;
  for (int i = 0; i < 24; ++i) {
    const double bob = 3 * std::sin(i * 0.9);
    const double glow_x = i < 10 ? 140.25 : 140.75;
    const double arrow_x = i < 16 ? 160.3 : 250.6;
    frames.push_back(screen(10 + 1.3 * i, glow_x, arrow_x + bob, 110.2 + bob, i < 13 || i > 14));
  }
  Bitmap drawn;
  Rasterize(frames[0], drawn);
  Backdrop backdrop;
  // The frames that the backdrop served: were it never used, every frame would still come out right.
  int served = 0;
  for (std::size_t i = 1; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    const int uses = backdrop.uses();
    Rasterize(frames[i], drawn, &frames[i - 1], &backdrop);
    served += backdrop.uses() > uses;
    Bitmap whole;
    Rasterize(frames[i], whole);
    for (int y = 0; y < kWide.height; ++y) {
      ASSERT_TRUE(std::equal(whole.Row(y), whole.Row(y) + kWide.width, drawn.Row(y))) << "row " << y;
    }
  }
  EXPECT_GE(served, 10);
}

// A place in a bitmap is rounded as `std::llround` rounds it, halves away from zero, also next to a half and far out.
TEST(Rasterizer, RoundsPlacesAsTheLibraryDoes) {
  const double places[] = {0,
                           -0.0,
                           0.5,
                           -0.5,
                           1.5,
                           -1.5,
                           2.5,
                           -2.5,
                           0.49999999999999994,
                           -0.49999999999999994,
                           4503599627370495.5,
                           -4503599627370495.5,
                           1e17,
                           -1e17,
                           0x1p62,
                           -0x1p62,
                           65536.75,
                           -65536.25};
  for (const double place : places) EXPECT_EQ(Nearest(place), std::llround(place)) << place;
}

// Four pixels laid over four at once come out as each laid over its own by `Over`, for every alpha over every level
// of a channel under it; and four are told clear, or opaque, only where each of them is.
TEST(Rasterizer, LaysFourPixelsOverAsEachOverItsOwn) {
  for (Pixel alpha = 0; alpha < 256; ++alpha) {
    for (Pixel under = 0; under < 256; under += kWide) {
      std::array<Pixel, kWide> top{};
      std::array<Pixel, kWide> below{};
      for (Pixel i = 0; i < kWide; ++i) {
        // Premultiplied, each channel no more than the alpha.
        top[i] = alpha << 24 | (alpha * i / 3) << 16 | alpha / 2 << 8 | alpha * (3 - i) / 3;
        below[i] = kBlack | (under + i) << 16 | (255 - under - i) << 8 | (under + i) / 2;
      }
      std::array<Pixel, kWide> laid = below;
      LaidOver(Loaded(top.data()), laid.data());
      for (int i = 0; i < kWide; ++i) {
        ASSERT_EQ(laid[i], Over(top[i], below[i])) << "alpha " << alpha << ", under " << below[i];
      }
    }
  }
  const struct {
    std::array<Pixel, kWide> pixels;
    bool clear;
    bool opaque;
  } cases[] = {
      {{0, 0, 0, 0}, true, false},
      {{0, 0, 0, 1}, false, false},
      {{0x01000000, 0, 0, 0}, false, false},
      {{kBlack, kBlack, kBlack, kBlack}, false, true},
      {{kWhite, 0xff123456, kBlack, 0xff00ff00}, false, true},
      {{kBlack, kBlack, kBlack, 0xfe000000}, false, false},
      {{0x7f000000, kBlack, kBlack, kBlack}, false, false},
      {{0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff}, false, false},
  };
  for (const auto& c : cases) {
    const Four four = Loaded(c.pixels.data());
    EXPECT_EQ(AllClear(four), c.clear) << std::hex << c.pixels[0] << " " << c.pixels[3];
    EXPECT_EQ(AllOpaque(four), c.opaque) << std::hex << c.pixels[0] << " " << c.pixels[3];
  }
}

constexpr PixelSize kLarge{1600, 1200};

// A frame large enough to be shared out among the cores: a picture stretched over it.
Frame LargeFrame() {
  return {kLarge,
          {{Noise(kWindow, 7),
            {Corner{0, 0, 0, 0}, Corner{1600, 0, 64, 0}, Corner{1600, 1200, 64, 48}, Corner{0, 1200, 0, 48}},
            {0, 0, kLarge.width, kLarge.height}}}};
}

// Whole frames drawn on two threads at once, as a window's and a snapshot's may be, come out as each drawn alone: one
// shares its rows out among the threads kept for that, the other draws on the thread at hand while those are taken.
TEST(Rasterizer, DrawsWholeFramesOnTwoThreadsAtOnce) {
  const Frame frame = LargeFrame();
  Bitmap alone;
  Rasterize(frame, alone);
  std::array<Bitmap, 2> drawn;
  {
    std::array<std::jthread, 2> threads;
    for (std::size_t i = 0; i < threads.size(); ++i) {
      threads[i] = std::jthread([&, i] {
        for (int time = 0; time < 8; ++time) Rasterize(frame, drawn[i]);
      });
    }
  }
  for (const Bitmap& bitmap : drawn) {
    ASSERT_EQ(bitmap.size(), kLarge);
    EXPECT_EQ(std::memcmp(bitmap.Row(0), alone.Row(0), alone.bytes()), 0);
  }
}

// A whole frame, which is shared out among the cores, is drawn on the thread at hand where no other is to be had.
TEST(Rasterizer, DrawsAWholeFrameOnTheThreadAtHandWhereNoOtherIsToBeHad) {
  const Frame frame = LargeFrame();
  Bitmap here;
  Rasterize(frame, here);
  ASSERT_EQ(here.size(), kLarge);
  const std::string drawn = WhereNoThreadIsToBeHad([&] {
    Bitmap bitmap;
    Rasterize(frame, bitmap);
    return std::string(reinterpret_cast<const char*>(bitmap.Row(0)), bitmap.bytes());
  });
  ASSERT_EQ(drawn.size(), here.bytes()) << drawn.substr(0, 100);
  EXPECT_EQ(std::memcmp(drawn.data(), here.Row(0), here.bytes()), 0);
}

}  // namespace
}  // namespace curio::desktop
