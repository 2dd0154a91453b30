#include "desktop/draw/rasterizer.h"

#include "desktop/draw/frame_changes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <thread>
#include <type_traits>
#include <utility>

namespace curio::desktop {
namespace {

// Threads take the frame in bands of rows, each low enough to stay in the cache while all its layers are drawn.
constexpr int kBandHeight = 32;
// Each thread that is started takes a share of at least this much: starting one costs about as much processor time
// as drawing 50,000 pixels, which a still screen's few changes do not repay.
constexpr int kPixelsPerThread = 500'000;
constexpr double kLeastArea = 1e-3;
constexpr double kTolerance = 1e-6;
// Places in a bitmap are stepped through in fixed point.
constexpr int kFractionBits = 16;
constexpr double kFixedOne = 1 << kFractionBits;

// A quantity that changes evenly across the window.
struct Slope {
  double at_origin;
  double per_x;
  double per_y;
  double At(double x, double y) const { return at_origin + per_x * x + per_y * y; }
};

// A patch with all worked out that holds for each of its rows.
struct Shape {
  const Patch* patch;
  PixelBox box;
  Slope u;
  Slope v;
  // The steps through the bitmap from one pixel of a row to the next, in fixed point.
  std::int64_t u_step;
  std::int64_t v_step;
  bool pixel_for_pixel;
  // For each opaque part of the bitmap, the pixels of the window where the shape, wherever it covers them, comes out
  // opaque: all that it reads there lies within that part. Some may be empty.
  std::array<PixelBox, kMostOpaqueParts> opaque{};
  std::size_t opaque_count = 0;
};

// The first pixel whose centre lies at or after `place`, kept between `low` and `high`.
int FirstPixel(double place, int low, int high) {
  return static_cast<int>(std::clamp<double>(std::ceil(place - 0.5), low, high));
}

bool Near(double a, double b) { return std::abs(a - b) < kTolerance; }

// The whole numbers n from `low` up to `high` for which `per` * n lies from `least` to `most`: the first, and the one
// after the last.
std::pair<int, int> Between(double per, double least, double most, int low, int high) {
  double first = low;
  double last = high - 1;
  if (per > 0) {
    first = std::max(first, std::ceil(least / per));
    last = std::min(last, std::floor(most / per));
  } else if (per < 0) {
    first = std::max(first, std::ceil(most / per));
    last = std::min(last, std::floor(least / per));
  } else if (least > 0 || most < 0) {
    return {low, low};
  }
  if (!(first <= last)) return {low, low};
  return {static_cast<int>(first), static_cast<int>(last) + 1};
}

// The pixels of the window where all that the shape reads of its bitmap lies within `part`. A pixel reads the two
// columns and the two rows round its place, kept within the bitmap, but not the next of them where it lies on one
// exactly. Its place is rounded to the fixed point once at the start of its row and stepped from there, and each step
// may drift half a unit further: so the part's edges are kept that far off.
PixelBox Reach(const Shape& shape, const PixelBox& part, PixelSize window) {
  const PixelBox& box = shape.box;
  const PixelSize bitmap = shape.patch->bitmap->size();
  const double u_drift = 1.5 + 0.5 * box.size().width;
  const double v_drift = 1.5;
  // In units of the fixed point at the pixel (x, y): at_origin + per_x * x + per_y * y.
  const auto fixed = [](const Slope& slope) {
    return Slope{(slope.at_origin + 0.5 * (slope.per_x + slope.per_y) - 0.5) * kFixedOne, slope.per_x * kFixedOne,
                 slope.per_y * kFixedOne};
  };
  const Slope u = fixed(shape.u);
  const Slope v = fixed(shape.v);
  // What the other direction adds, at least and at most, over the shape's box.
  const auto [u_low, u_high] = std::minmax({u.per_y * box.top, u.per_y * (box.bottom - 1)});
  const auto [v_low, v_high] = std::minmax({v.per_x * box.left, v.per_x * (box.right - 1)});
  constexpr double kAny = std::numeric_limits<double>::infinity();
  const auto least = [](int start, double drift) { return start > 0 ? start * kFixedOne + drift : -kAny; };
  const auto most = [](int end, int length, double drift) {
    return end < length ? (end - 1) * kFixedOne + 255 - drift : kAny;
  };
  const auto [left, right] = Between(u.per_x, least(part.left, u_drift) - u.at_origin - u_low,
                                     most(part.right, bitmap.width, u_drift) - u.at_origin - u_high, 0, window.width);
  const auto [top, bottom] =
      Between(v.per_y, least(part.top, v_drift) - v.at_origin - v_low,
              most(part.bottom, bitmap.height, v_drift) - v.at_origin - v_high, 0, window.height);
  return {left, top, right, bottom};
}

// Whether the patch may hide what is under it: laid as it is or tinted with a colour, but not faded, and not added.
bool MayHide(const Patch& patch) {
  return !patch.additive && patch.tint >= kBlack && !patch.bitmap->opaque_parts().empty();
}

// Notes where the shape is opaque, which only a shape that steps along its bitmap's rows can tell.
void NoteOpaque(Shape& shape, PixelSize window) {
  if (!MayHide(*shape.patch) || shape.v_step != 0) return;
  for (const PixelBox& part : shape.patch->bitmap->opaque_parts()) {
    shape.opaque[shape.opaque_count++] = Reach(shape, part, window);
  }
}

std::optional<Shape> Prepare(const Patch& patch, PixelSize size) {
  const auto& [a, b, c, d] = patch.corners;
  const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  const PixelBox clip = patch.clip.Within({0, 0, size.width, size.height});
  if (!std::isfinite(area) || std::abs(area) < kLeastArea || clip.empty() || patch.bitmap->empty()) return std::nullopt;

  const auto slope = [&](double at_a, double at_b, double at_c) {
    const double per_x = ((at_b - at_a) * (c.y - a.y) - (at_c - at_a) * (b.y - a.y)) / area;
    const double per_y = ((at_c - at_a) * (b.x - a.x) - (at_b - at_a) * (c.x - a.x)) / area;
    return Slope{at_a - per_x * a.x - per_y * a.y, per_x, per_y};
  };
  const Slope u = slope(a.u, b.u, c.u);
  const Slope v = slope(a.v, b.v, c.v);
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
  const PixelBox box{FirstPixel(left, clip.left, clip.right), FirstPixel(top, clip.top, clip.bottom),
                     FirstPixel(right, clip.left, clip.right), FirstPixel(bottom, clip.top, clip.bottom)};
  if (box.empty()) return std::nullopt;
  const bool unscaled = Near(u.per_x, 1) && Near(u.per_y, 0) && Near(v.per_x, 0) && Near(v.per_y, 1);
  const bool aligned = Near(u.at_origin, std::round(u.at_origin)) && Near(v.at_origin, std::round(v.at_origin));
  Shape shape{
      &patch, box, u, v, std::llround(u.per_x * kFixedOne), std::llround(v.per_x * kFixedOne), unscaled && aligned};
  NoteOpaque(shape, size);
  return shape;
}

bool IsUprightRectangle(const Patch& patch);

// The pixels of row `y` that the shape covers: the first, and the one after the last.
std::pair<int, int> Span(const Shape& shape, int y) {
  return RowCover(*shape.patch, y, shape.box.left, shape.box.right);
}

// A shape that a box is drawn from, and whether it covers the same pixels in each of its rows, as an upright rectangle
// does: those of its box.
struct BoxLayer {
  const Shape* shape;
  bool upright;
};

// From `a` at a share of 0 to `b` at 256.
Pixel Mixed(Pixel a, Pixel b, std::uint32_t share) {
  const Pixel even = (a & 0x00ff00ff) * (256 - share) + (b & 0x00ff00ff) * share;
  const Pixel odd = (a >> 8 & 0x00ff00ff) * (256 - share) + (b >> 8 & 0x00ff00ff) * share;
  return (even >> 8 & 0x00ff00ff) | (odd & 0xff00ff00);
}

Pixel Tinted(Pixel pixel, Pixel tint) {
  const auto channel = [=](int shift) {
    return ((pixel >> shift & 0xff) * ((tint >> shift & 0xff) + 1)) >> 8 << shift;
  };
  return channel(0) | channel(8) | channel(16) | channel(24);
}

// As `Tinted` with a tint of one grey, as a fade gives: two channels at a time.
Pixel Greyed(Pixel pixel, std::uint32_t factor) {
  return ((pixel & 0x00ff00ff) * factor >> 8 & 0x00ff00ff) | ((pixel >> 8 & 0x00ff00ff) * factor & 0xff00ff00);
}

bool IsGrey(Pixel tint) { return tint == (tint & 0xff) * 0x01010101u; }

// Two pixels, a channel to a lane; four pixels as bytes and as whole pixels.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Quad = std::uint8_t __attribute__((vector_size(16)));
using Four = std::uint32_t __attribute__((vector_size(16)));
constexpr int kWide = 4;

Four Loaded(const Pixel* pixels) {
  Four four;
  std::memcpy(&four, pixels, sizeof four);
  return four;
}

// The first two pixels of four, or the last two, a channel to a lane: each byte beside a zero.
Lanes FirstTwo(Four pixels) {
  const Quad bytes = std::bit_cast<Quad>(pixels);
  return std::bit_cast<Lanes>(
      __builtin_shufflevector(bytes, Quad{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

Lanes LastTwo(Four pixels) {
  const Quad bytes = std::bit_cast<Quad>(pixels);
  return std::bit_cast<Lanes>(
      __builtin_shufflevector(bytes, Quad{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}

// Four pixels from two pairs whose lanes hold no more than a byte.
Four Joined(Lanes first, Lanes last) {
  using Sixteen = std::uint16_t __attribute__((vector_size(32)));
  const Sixteen both = __builtin_shufflevector(first, last, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return std::bit_cast<Four>(__builtin_convertvector(both, Quad));
}

// As `Mixed`, in each lane, with one product: the sum never exceeds 255 * 256, so that it comes out right although
// its parts wrap round.
Lanes Mixed(Lanes a, Lanes b, Lanes share) { return ((a << 8) + (b - a) * share) >> 8; }

// The share of each of two pixels, the first two of `shares` or the last two, in all four lanes of its pixel.
Lanes FirstShares(Four shares) {
  const Four twice = shares | shares << 16;
  return std::bit_cast<Lanes>(__builtin_shufflevector(twice, twice, 0, 0, 1, 1));
}

Lanes LastShares(Four shares) {
  const Four twice = shares | shares << 16;
  return std::bit_cast<Lanes>(__builtin_shufflevector(twice, twice, 2, 2, 3, 3));
}

// Four pixels, given as two pairs, tinted with the grey `factor` and laid over the four at `target`: as `Greyed` and
// `Over` work them out, a pixel at a time.
void LaidOver(Lanes first, Lanes last, std::uint16_t factor, Pixel* target) {
  const Four under = Loaded(target);
  const auto faded = [](Lanes top, Lanes below) {
    const Lanes kept = 255 - __builtin_shufflevector(top, top, 3, 3, 3, 3, 7, 7, 7, 7);
    const Lanes mixed = below * kept + 128;
    return (mixed + (mixed >> 8)) >> 8;
  };
  const Lanes first_top = first * factor >> 8;
  const Lanes last_top = last * factor >> 8;
  // Added as whole pixels, just as `Over` adds them.
  const Four laid =
      Joined(first_top, last_top) + Joined(faded(first_top, FirstTwo(under)), faded(last_top, LastTwo(under)));
  std::memcpy(target, &laid, sizeof laid);
}

// The filtered colours of an upright bitmap, stepped through from `u` by `u_step` along one of its rows, handed on as
// they come: four at a time, as two pairs, to `four(i, first, last)` where all their neighbours lie within the bitmap,
// and else one at a time to `one(i, color)`. The four take their neighbours straight from the bitmap's row wherever
// these lie side by side, as they do in a picture drawn near its own scale; a row met exactly needs no row below.
template <typename OnFour, typename OnOne>
void WalkUpright(const Bitmap& bitmap, std::int64_t u, std::int64_t v, std::int64_t u_step, int count, OnFour four,
                 OnOne one) {
  const int last_column = bitmap.width() - 1;
  const int last_row = bitmap.height() - 1;
  const auto row = static_cast<int>(v >> kFractionBits);
  const auto down = static_cast<std::uint32_t>(v >> 8 & 0xff);
  const Pixel* upper = bitmap.Row(std::clamp(row, 0, last_row));
  const Pixel* lower = bitmap.Row(std::clamp(row + 1, 0, last_row));
  const auto clamped = [&](std::int64_t at) {
    const auto column = static_cast<int>(at >> kFractionBits);
    const int left = std::clamp(column, 0, last_column);
    const int right = std::clamp(column + 1, 0, last_column);
    const auto across = static_cast<std::uint32_t>(at >> 8 & 0xff);
    return Mixed(Mixed(upper[left], upper[right], across), Mixed(lower[left], lower[right], across), down);
  };
  int i = 0;
  for (; i < count && (u >> kFractionBits) < 0; ++i, u += u_step) one(i, clamped(u));
  // The last place whose right neighbour is still in the bitmap.
  const std::int64_t inside = static_cast<std::int64_t>(last_column) << kFractionBits;
  const auto walk = [&](auto down_too) {
    const Lanes below = Lanes{} + static_cast<std::uint16_t>(down);
    // Only the low bits of a place tell its share, so that shares may be worked out in 32 bits.
    const Four steps = Four{0, 1, 2, 3} * static_cast<std::uint32_t>(u_step);
    for (; i + kWide <= count && u + (kWide - 1) * u_step < inside; i += kWide, u += kWide * u_step) {
      const auto column = static_cast<std::ptrdiff_t>(u >> kFractionBits);
      Four upper_left;
      Four upper_right;
      Four lower_left;
      Four lower_right;
      if (((u + (kWide - 1) * u_step) >> kFractionBits) - column == kWide - 1) {
        upper_left = Loaded(upper + column);
        upper_right = Loaded(upper + column + 1);
        if constexpr (down_too) {
          lower_left = Loaded(lower + column);
          lower_right = Loaded(lower + column + 1);
        }
      } else {
        const auto second = static_cast<std::ptrdiff_t>((u + u_step) >> kFractionBits);
        const auto third = static_cast<std::ptrdiff_t>((u + 2 * u_step) >> kFractionBits);
        const auto fourth = static_cast<std::ptrdiff_t>((u + 3 * u_step) >> kFractionBits);
        upper_left = Four{upper[column], upper[second], upper[third], upper[fourth]};
        upper_right = Four{upper[column + 1], upper[second + 1], upper[third + 1], upper[fourth + 1]};
        if constexpr (down_too) {
          lower_left = Four{lower[column], lower[second], lower[third], lower[fourth]};
          lower_right = Four{lower[column + 1], lower[second + 1], lower[third + 1], lower[fourth + 1]};
        }
      }
      const Four across = (static_cast<std::uint32_t>(u) + steps) >> 8 & 0xff;
      const auto pair = [&](auto two, Lanes shares) {
        const Lanes top = Mixed(two(upper_left), two(upper_right), shares);
        if constexpr (!down_too) {
          return top;
        } else {
          return Mixed(top, Mixed(two(lower_left), two(lower_right), shares), below);
        }
      };
      four(i, pair(FirstTwo, FirstShares(across)), pair(LastTwo, LastShares(across)));
    }
  };
  // Mixed with the row below at a share of nothing, a row would come out as it is.
  if (down == 0) {
    walk(std::false_type{});
  } else {
    walk(std::true_type{});
  }
  for (; i < count; ++i, u += u_step) one(i, clamped(u));
}

// The place in the bitmap, in fixed point, under the centre of pixel (x, y).
std::pair<std::int64_t, std::int64_t> PlaceOf(const Shape& shape, int x, int y) {
  return {std::llround((shape.u.At(x + 0.5, y + 0.5) - 0.5) * kFixedOne),
          std::llround((shape.v.At(x + 0.5, y + 0.5) - 0.5) * kFixedOne)};
}

bool IsUpright(const Shape& shape) { return shape.v_step == 0 && shape.u_step > 0; }

// The bitmap's own row under `count` pixels from `skip` pixels after (x, y), if the shape shows it pixel for pixel
// there, all within the bitmap.
const Pixel* OwnRow(const Shape& shape, int x, int y, int skip, int count) {
  if (!shape.pixel_for_pixel) return nullptr;
  const Bitmap& bitmap = *shape.patch->bitmap;
  const auto [u, v] = PlaceOf(shape, x, y);
  const auto column = static_cast<int>(u >> kFractionBits) + skip;
  const auto row = static_cast<int>(v >> kFractionBits);
  if (column >= 0 && column + count <= bitmap.width() && row >= 0 && row < bitmap.height()) {
    return bitmap.Row(row) + column;
  }
  return nullptr;
}

// The bitmap's colours under `count` pixels from `skip` pixels after (x, y): the bitmap's own row where that will do,
// or else `buffer`. Places are stepped to from `x`, the first pixel of the shape's row, so that a part of a row comes
// out as it does in the whole.
const Pixel* Sample(const Shape& shape, int x, int y, int skip, int count, Pixel* buffer) {
  if (const Pixel* own = OwnRow(shape, x, y, skip, count)) return own;
  const Bitmap& bitmap = *shape.patch->bitmap;
  const int last_column = bitmap.width() - 1;
  const int last_row = bitmap.height() - 1;
  auto [u, v] = PlaceOf(shape, x, y);
  const std::int64_t u_step = shape.u_step;
  const std::int64_t v_step = shape.v_step;
  u += skip * u_step;
  v += skip * v_step;
  if (IsUpright(shape)) {
    WalkUpright(
        bitmap, u, v, u_step, count,
        [&](int i, Lanes first, Lanes last) {
          const Four four = Joined(first, last);
          std::memcpy(buffer + i, &four, sizeof four);
        },
        [&](int i, Pixel color) { buffer[i] = color; });
    return buffer;
  }
  // Four at a time where all their neighbours lie within the bitmap, as they do but near its edges: as the places
  // of a row lie on a line, those of the first and the last of the four tell.
  const auto within = [&](std::int64_t at_u, std::int64_t at_v) {
    const std::int64_t column = at_u >> kFractionBits;
    const std::int64_t row = at_v >> kFractionBits;
    return column >= 0 && column < last_column && row >= 0 && row < last_row;
  };
  for (int i = 0; i < count;) {
    if (i + kWide <= count && within(u, v) && within(u + (kWide - 1) * u_step, v + (kWide - 1) * v_step)) {
      Four upper_left;
      Four upper_right;
      Four lower_left;
      Four lower_right;
      Four across;
      Four down;
      for (int k = 0; k < kWide; ++k) {
        const std::int64_t at_u = u + k * u_step;
        const std::int64_t at_v = v + k * v_step;
        const auto column = static_cast<std::ptrdiff_t>(at_u >> kFractionBits);
        const Pixel* upper = bitmap.Row(static_cast<int>(at_v >> kFractionBits)) + column;
        const Pixel* lower = upper + bitmap.width();
        upper_left[k] = upper[0];
        upper_right[k] = upper[1];
        lower_left[k] = lower[0];
        lower_right[k] = lower[1];
        across[k] = static_cast<std::uint32_t>(at_u >> 8 & 0xff);
        down[k] = static_cast<std::uint32_t>(at_v >> 8 & 0xff);
      }
      const auto pair = [&](auto two, auto shares) {
        return Mixed(Mixed(two(upper_left), two(upper_right), shares(across)),
                     Mixed(two(lower_left), two(lower_right), shares(across)), shares(down));
      };
      const Four four = Joined(pair(FirstTwo, FirstShares), pair(LastTwo, LastShares));
      std::memcpy(buffer + i, &four, sizeof four);
      i += kWide;
      u += kWide * u_step;
      v += kWide * v_step;
      continue;
    }
    const auto column = static_cast<int>(u >> kFractionBits);
    const auto row = static_cast<int>(v >> kFractionBits);
    const int left = std::clamp(column, 0, last_column);
    const int right = std::clamp(column + 1, 0, last_column);
    const Pixel* upper = bitmap.Row(std::clamp(row, 0, last_row));
    const Pixel* lower = bitmap.Row(std::clamp(row + 1, 0, last_row));
    const auto across = static_cast<std::uint32_t>(u >> 8 & 0xff);
    const auto down = static_cast<std::uint32_t>(v >> 8 & 0xff);
    buffer[i] = Mixed(Mixed(upper[left], upper[right], across), Mixed(lower[left], lower[right], across), down);
    ++i;
    u += u_step;
    v += v_step;
  }
  return buffer;
}

// Lays `count` pixels over those of `target`, each first tinted with the grey `factor` (256 leaves it as it is): four
// at a time, as `Greyed` and `Over` work them out.
void LayOver(const Pixel* colors, std::uint32_t factor, int count, Pixel* target) {
  const auto grey = static_cast<std::uint16_t>(factor);
  int i = 0;
  // The alphas of two pixels side by side.
  constexpr std::uint64_t kAlphas = 0xff000000ff000000;
  for (; i + kWide <= count; i += kWide) {
    // Opaque pixels hide what is under them, and clear ones leave it as it was, as in a picture's body and round it:
    // told two pixels at a time, without taking the four apart.
    std::array<std::uint64_t, 2> pairs;
    std::memcpy(pairs.data(), colors + i, sizeof pairs);
    if (factor == 256 && (pairs[0] & pairs[1] & kAlphas) == kAlphas) {
      std::memcpy(target + i, pairs.data(), sizeof pairs);
      continue;
    }
    if ((pairs[0] | pairs[1]) == 0) continue;
    const Four four = Loaded(colors + i);
    LaidOver(FirstTwo(four), LastTwo(four), grey, target + i);
  }
  for (; i < count; ++i) target[i] = Over(Greyed(colors[i], factor), target[i]);
}

Pixel Added(Pixel light, Pixel bottom) {
  const auto channel = [=](int shift) {
    return std::min(255u, (light >> shift & 0xff) + (bottom >> shift & 0xff)) << shift;
  };
  return channel(0) | channel(8) | channel(16) | kBlack;
}

// Lays `top` over `count` pixels of `target`: four at a time, as `Over` works it out a pixel at a time.
void LaySolid(Pixel top, int count, Pixel* target) {
  const Four tops = Four{} + top;
  const Lanes kept = Lanes{} + static_cast<std::uint16_t>(255 - (top >> 24));
  const auto faded = [&](Lanes below) {
    const Lanes mixed = below * kept + 128;
    return (mixed + (mixed >> 8)) >> 8;
  };
  int i = 0;
  for (; i + kWide <= count; i += kWide) {
    const Four under = Loaded(target + i);
    const Four laid = tops + Joined(faded(FirstTwo(under)), faded(LastTwo(under)));
    std::memcpy(target + i, &laid, sizeof laid);
  }
  for (; i < count; ++i) target[i] = Over(top, target[i]);
}

// A bitmap of one colour, as a dim or a plain fill, comes out as that colour wherever it is read: it is laid as one
// colour, as `DrawRow` would lay it.
void DrawSolid(const Shape& shape, int count, Pixel* target, bool straight) {
  const Pixel tint = shape.patch->tint;
  const Pixel color = *shape.patch->bitmap->Row(0);
  const bool greyed = !shape.patch->additive && IsGrey(tint);
  const std::uint32_t factor = (tint & 0xff) + 1;
  const Pixel top = greyed ? Greyed(color, factor) : tint != kWhite ? Tinted(color, tint) : color;
  if (shape.patch->additive) {
    for (int i = 0; i < count; ++i) target[i] = Added(top, target[i]);
  } else if (straight || top >= kBlack) {
    std::fill_n(target, count, top);
  } else if (top != 0) {
    LaySolid(top, count, target);
  }
}

// Draws the shape's part of row `y` that lies from `left` up to `right`, of its span there from `first` up to `end`:
// `straight` over what is there, where the shape is opaque all along it.
void DrawRow(const Shape& shape, int y, int first, int end, int left, int right, Pixel* row, Pixel* buffer,
             bool straight) {
  const int from = std::max(first, left);
  const int count = std::min(end, right) - from;
  if (count <= 0) return;
  const Pixel tint = shape.patch->tint;
  Pixel* target = row + from;
  if (shape.patch->bitmap->solid()) {
    DrawSolid(shape, count, target, straight);
    return;
  }
  if (straight) {
    const Pixel* colors = Sample(shape, first, y, from - first, count, target);
    if (tint != kWhite) {
      for (int i = 0; i < count; ++i) target[i] = Tinted(colors[i], tint);
    } else if (colors != target) {
      std::copy_n(colors, count, target);
    }
    return;
  }
  const bool greyed = !shape.patch->additive && IsGrey(tint);
  const std::uint32_t factor = (tint & 0xff) + 1;
  // A grey tint is folded into the filter, so that the colours are laid as they come.
  if (greyed && IsUpright(shape) && OwnRow(shape, first, y, from - first, count) == nullptr) {
    auto [u, v] = PlaceOf(shape, first, y);
    WalkUpright(
        *shape.patch->bitmap, u + (from - first) * shape.u_step, v, shape.u_step, count,
        [&](int i, Lanes first, Lanes last) { LaidOver(first, last, static_cast<std::uint16_t>(factor), target + i); },
        [&](int i, Pixel color) { target[i] = Over(Greyed(color, factor), target[i]); });
    return;
  }
  const Pixel* colors = Sample(shape, first, y, from - first, count, buffer);
  if (greyed) {
    LayOver(colors, factor, count, target);
    return;
  }
  if (tint != kWhite) {
    for (int i = 0; i < count; ++i) buffer[i] = Tinted(colors[i], tint);
    colors = buffer;
  }
  if (shape.patch->additive) {
    for (int i = 0; i < count; ++i) target[i] = Added(colors[i], target[i]);
  } else {
    LayOver(colors, 256, count, target);
  }
}

bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A shape's span in a row.
struct RowLayer {
  const Shape* shape;
  int first;
  int end;
};

// A stretch of a row, and the layer of the row that it is drawn from, as all under it is hidden there: `kFromFloor`
// where none is opaque, from black or from the backdrop that the row is drawn over.
struct Stretch {
  int left;
  int right;
  std::size_t first;
};

constexpr std::size_t kFromFloor = std::numeric_limits<std::size_t>::max();

// What one thread keeps from box to box and from row to row.
struct Scratch {
  std::vector<Pixel> buffer;
  std::vector<BoxLayer> layers;
  std::vector<RowLayer> row_layers;
  std::vector<Stretch> open;
  std::vector<Stretch> left_open;
  std::vector<Stretch> stretches;
};

// Gives the stretches of `open` that lie from `left` up to `right` to the layer `first`, and keeps the rest open.
void Claim(int left, int right, std::size_t first, Scratch& scratch) {
  if (left >= right) return;
  scratch.left_open.clear();
  for (const Stretch& stretch : scratch.open) {
    const int from = std::max(stretch.left, left);
    const int to = std::min(stretch.right, right);
    if (from >= to) {
      scratch.left_open.push_back(stretch);
      continue;
    }
    scratch.stretches.push_back({from, to, first});
    if (stretch.left < from) scratch.left_open.push_back({stretch.left, from, kFromFloor});
    if (to < stretch.right) scratch.left_open.push_back({to, stretch.right, kFromFloor});
  }
  std::swap(scratch.open, scratch.left_open);
}

// Draws all layers of a box a row at a time, each stretch of a row from the topmost shape that is opaque all along it,
// and where none is, over black or over the pixels of `floor`.
void DrawBox(std::span<const Shape> shapes, const PixelBox& box, const PixelView& target, Scratch& scratch,
             const PixelView* floor = nullptr) {
  std::vector<BoxLayer>& layers = scratch.layers;
  layers.clear();
  for (const Shape& shape : shapes) {
    if (Overlap(shape.box, box)) layers.push_back({&shape, IsUprightRectangle(*shape.patch)});
  }
  std::vector<RowLayer>& row_layers = scratch.row_layers;
  for (int y = box.top; y < box.bottom; ++y) {
    // The layers of the row from the top down, as far as one of them is found to hide all under it.
    row_layers.clear();
    scratch.open.assign(1, {box.left, box.right, kFromFloor});
    scratch.stretches.clear();
    for (std::size_t i = layers.size(); i-- > 0 && !scratch.open.empty();) {
      const Shape& shape = *layers[i].shape;
      if (y < shape.box.top || y >= shape.box.bottom) continue;
      const auto [first, end] = layers[i].upright ? std::pair{shape.box.left, shape.box.right} : Span(shape, y);
      if (first >= box.right || end <= box.left || first >= end) continue;
      for (std::size_t part = 0; part < shape.opaque_count; ++part) {
        const PixelBox& opaque = shape.opaque[part];
        if (y >= opaque.top && y < opaque.bottom) {
          Claim(std::max(first, opaque.left), std::min(end, opaque.right), row_layers.size(), scratch);
        }
      }
      row_layers.push_back({&shape, first, end});
    }
    // Bottom up, as they are drawn.
    std::ranges::reverse(row_layers);
    for (Stretch& stretch : scratch.stretches) stretch.first = row_layers.size() - 1 - stretch.first;
    scratch.stretches.insert(scratch.stretches.end(), scratch.open.begin(), scratch.open.end());
    Pixel* row = target.Row(y);
    std::size_t lowest = row_layers.size();
    for (const auto& [left, right, first] : scratch.stretches) {
      if (first == kFromFloor && floor != nullptr) {
        std::copy(floor->Row(y) + left, floor->Row(y) + right, row + left);
      } else if (first == kFromFloor) {
        std::fill(row + left, row + right, kBlack);
      }
      lowest = std::min(lowest, first == kFromFloor ? 0 : first);
    }
    // Each layer is laid in one go over the stretches side by side that it lies over, and straight over those that
    // start from it.
    std::ranges::sort(scratch.stretches, {}, &Stretch::left);
    for (std::size_t i = lowest; i < row_layers.size(); ++i) {
      const RowLayer& layer = row_layers[i];
      const auto draw = [&](int left, int right, bool straight) {
        if (left < right && layer.first < right && layer.end > left) {
          DrawRow(*layer.shape, y, layer.first, layer.end, left, right, row, scratch.buffer.data(), straight);
        }
      };
      int run_left = 0;
      int run_right = 0;
      for (const auto& [left, right, first] : scratch.stretches) {
        if (first == i) {
          draw(left, right, true);
        } else if (first == kFromFloor || first < i) {
          if (left != run_right) {
            draw(run_left, run_right, false);
            run_left = left;
          }
          run_right = right;
          continue;
        }
        draw(run_left, run_right, false);
        run_left = run_right = right;
      }
      draw(run_left, run_right, false);
    }
  }
}

// The window's bands, each cut down to the stretches of it that hold a changed box, all rows of the band that any of
// them reaches. They do not overlap, and they hold all of the changed boxes.
std::vector<PixelBox> Cover(std::vector<PixelBox> changed, PixelSize size) {
  const PixelBox window{0, 0, size.width, size.height};
  std::erase_if(changed, [&](PixelBox& box) { return (box = box.Within(window)).empty(); });
  std::ranges::sort(changed, {}, &PixelBox::left);
  std::vector<PixelBox> cover;
  for (int top = 0; top < size.height; top += kBandHeight) {
    const PixelBox band{0, top, size.width, std::min(top + kBandHeight, size.height)};
    const std::size_t first = cover.size();
    for (const PixelBox& box : changed) {
      if (!Overlap(box, band)) continue;
      const PixelBox part = box.Within(band);
      if (cover.size() > first && part.left <= cover.back().right) {
        PixelBox& last = cover.back();
        last = {last.left, std::min(last.top, part.top), std::max(last.right, part.right),
                std::max(last.bottom, part.bottom)};
      } else {
        cover.push_back(part);
      }
    }
  }
  return cover;
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

bool Holds(const PixelBox& outer, const PixelBox& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

PixelBox Grown(const PixelBox& box, int margin) {
  return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

// The patches at the top of a frame that are looked at for a change, matched from the top down with the frame before:
// a picture that changes may lie under a few that do not, as a lesson's arrow under the buttons of a panel.
constexpr std::size_t kMostOnTop = 8;
// A backdrop reaches this far round the patches over it, so that one which bobs or pulses stays over it.
constexpr int kBackdropMargin = 24;
// A backdrop is drawn for no more than this share of the window.
constexpr int kWindowsPerBackdrop = 16;
// After a backdrop that served no frame, another is drawn no sooner than two frames later, and after each such in a
// row twice as many, but no later than 64.
constexpr int kLongestMisses = 6;

}  // namespace

// What a frame draws over its backdrop: within `box`, the shapes from `first` up, over `floor`.
struct BackdropUse {
  std::size_t first = 0;
  PixelBox box;
  PixelView floor;

  // Where only the few patches at the top of `frame` changed since `shown`, and stay about where they were, as a
  // picture that bobs or pulses does, not as one that flies across: the backdrop under them, as it is or drawn anew.
  static BackdropUse For(Backdrop& backdrop, const Frame& frame, const Frame& shown, std::span<const Shape> shapes) {
    std::size_t lowest = 0;
    const PixelBox over = Changed(frame, shown, lowest);
    const PixelBox last = std::exchange(backdrop.over_, over);
    if (over.empty()) return {};
    const auto under = std::ranges::partition_point(
        shapes, [&](const Shape& shape) { return shape.patch < frame.patches.data() + lowest; });
    const std::span<const Shape> below(shapes.begin(), under);
    const PixelView floor{backdrop.pixels_.Row(0), frame.size.width, frame.size};
    if (Holds(backdrop.box_, over) && backdrop.pixels_.size() == frame.size && Same(below, backdrop)) {
      ++backdrop.uses_;
      backdrop.misses_ = 0;
      return {below.size(), backdrop.box_, floor};
    }
    const PixelBox box = Grown(Union(over, last), kBackdropMargin).Within({0, 0, frame.size.width, frame.size.height});
    const bool stays = !last.empty() && Holds(Grown(last, kBackdropMargin), over);
    if (!stays || box.size().width * box.size().height * kWindowsPerBackdrop > frame.size.width * frame.size.height) {
      return {};
    }
    if (backdrop.wait_ > 0) {
      --backdrop.wait_;
      return {};
    }
    // One that served no frame before it no longer held is not drawn again at once.
    if (!backdrop.box_.empty() && backdrop.uses_ == 0) {
      backdrop.misses_ = std::min(backdrop.misses_ + 1, kLongestMisses);
      backdrop.wait_ = 1 << backdrop.misses_;
      backdrop.box_ = {};
      return {};
    }
    if (backdrop.pixels_.size() != frame.size) backdrop.pixels_ = Bitmap(frame.size);
    Scratch scratch;
    scratch.buffer.resize(frame.size.width);
    const PixelView pixels{backdrop.pixels_.Row(0), frame.size.width, frame.size};
    DrawBox(below, box, pixels, scratch);
    backdrop.box_ = box;
    backdrop.uses_ = 0;
    backdrop.under_.clear();
    for (const Shape& shape : below) {
      if (Overlap(shape.box, box)) backdrop.under_.push_back(*shape.patch);
    }
    return {below.size(), box, pixels};
  }

  // The topmost of the patches at the top of `frame` that changed since `shown`, with those right under it that
  // changed too, the lowest of them as `lowest`: where they lie, now and before.
  static PixelBox Changed(const Frame& frame, const Frame& shown, std::size_t& lowest) {
    const std::size_t count = frame.patches.size();
    const std::size_t before = shown.patches.size();
    lowest = count;
    for (std::size_t i = 0; i < std::min({count, before, kMostOnTop}); ++i) {
      if (frame.patches[count - 1 - i] != shown.patches[before - 1 - i]) {
        lowest = count - 1 - i;
      } else if (lowest != count) {
        break;
      }
    }
    PixelBox changed;
    for (std::size_t i = lowest; i < count; ++i) {
      const Patch& now = frame.patches[i];
      const Patch& then = shown.patches[before - (count - i)];
      if (now == then) continue;
      changed = Union(changed, Union(BoxOf(now, frame.size), BoxOf(then, frame.size)));
    }
    return changed;
  }

  // The pixels where `For` looks at shapes: the backdrop's box, and round where the patches at the top that changed
  // lie and lay the frame before.
  static PixelBox Reach(const Backdrop& backdrop, const Frame& frame, const Frame& shown) {
    PixelBox reach = backdrop.box_;
    const auto add = [&](const PixelBox& box) {
      if (!box.empty()) reach = Union(reach, Grown(box, kBackdropMargin));
    };
    add(backdrop.over_);
    std::size_t lowest = 0;
    add(Changed(frame, shown, lowest));
    return reach;
  }

  // Whether the shapes that reach the backdrop's box are those that it was drawn from.
  static bool Same(std::span<const Shape> below, const Backdrop& backdrop) {
    std::size_t next = 0;
    for (const Shape& shape : below) {
      if (!Overlap(shape.box, backdrop.box_)) continue;
      if (next == backdrop.under_.size() || *shape.patch != backdrop.under_[next]) return false;
      ++next;
    }
    return next == backdrop.under_.size();
  }
};

namespace {

// Draws the box, its part within the backdrop's box from there.
void DrawOver(std::span<const Shape> shapes, const BackdropUse& use, const PixelBox& box, const PixelView& target,
              Scratch& scratch) {
  const PixelBox inside = box.Within(use.box);
  if (inside.empty()) {
    DrawBox(shapes, box, target, scratch);
    return;
  }
  DrawBox(shapes.subspan(use.first), inside, target, scratch, &use.floor);
  // Above it, under it, and beside it.
  for (const PixelBox& rest :
       {PixelBox{box.left, box.top, box.right, inside.top}, PixelBox{box.left, inside.bottom, box.right, box.bottom},
        PixelBox{box.left, inside.top, inside.left, inside.bottom},
        PixelBox{inside.right, inside.top, box.right, inside.bottom}}) {
    if (!rest.empty()) DrawBox(shapes, rest, target, scratch);
  }
}

}  // namespace

std::pair<int, int> RowCover(const Patch& patch, int y, int low, int high) {
  const auto& corners = patch.corners;
  const double centre = y + 0.5;
  double left = std::numeric_limits<double>::max();
  double right = -left;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // An edge is always followed downwards, so that the two shapes which share it round it alike.
    const Corner* upper = &corners[i];
    const Corner* lower = &corners[(i + 1) % corners.size()];
    if (upper->y > lower->y) std::swap(upper, lower);
    if (centre < upper->y || centre >= lower->y) continue;
    const double x = upper->x + (lower->x - upper->x) * (centre - upper->y) / (lower->y - upper->y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  return {FirstPixel(left, low, high), FirstPixel(right, low, high)};
}

namespace {

bool IsUprightRectangle(const Patch& patch) {
  const auto& [a, b, c, d] = patch.corners;
  return (a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x) ||
         (a.x == b.x && c.x == d.x && a.y == d.y && b.y == c.y);
}

bool IsTriangle(const Patch& patch) { return patch.corners[2] == patch.corners[3]; }

bool LookAlike(const Patch& a, const Patch& b) {
  return a.bitmap == b.bitmap && a.tint == b.tint && a.clip == b.clip && a.additive == b.additive;
}

bool SameSlope(const Slope& a, const Slope& b) {
  const auto near = [](double p, double q) { return std::abs(p - q) <= kTolerance * (1 + std::abs(p) + std::abs(q)); };
  return near(a.at_origin, b.at_origin) && near(a.per_x, b.per_x) && near(a.per_y, b.per_y);
}

// Triangles that show one piece of a bitmap over one rectangle, found by their common place in the bitmap.
struct Tiling {
  Slope u;
  Slope v;
  double area = 0;
  double left = std::numeric_limits<double>::max();
  double top = left;
  double right = -left;
  double bottom = -left;
  // Where all of them come out opaque, for each opaque part of the bitmap.
  std::array<PixelBox, kMostOpaqueParts> opaque;
};

// Adds the boxes of the triangles from `first` up to `end`, which look alike, wherever those that share their place
// in the bitmap fill a rectangle with neither gap nor overlap.
void AddTilings(const Frame& frame, std::size_t first, std::size_t end, std::vector<PixelBox>& boxes) {
  std::vector<Tiling> tilings;
  for (std::size_t i = first; i < end; ++i) {
    const Patch& patch = frame.patches[i];
    const std::optional<Shape> shape = Prepare(patch, frame.size);
    if (!shape) continue;
    auto tiling = std::ranges::find_if(
        tilings, [&](const Tiling& t) { return SameSlope(t.u, shape->u) && SameSlope(t.v, shape->v); });
    if (tiling == tilings.end()) {
      tiling = tilings.insert(tilings.end(), {shape->u, shape->v});
      tiling->opaque = shape->opaque;
    }
    for (std::size_t part = 0; part < kMostOpaqueParts; ++part) {
      tiling->opaque[part] = tiling->opaque[part].Within(shape->opaque[part]);
    }
    const auto& [a, b, c, d] = patch.corners;
    tiling->area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    for (const Corner& corner : {a, b, c}) {
      tiling->left = std::min(tiling->left, corner.x);
      tiling->top = std::min(tiling->top, corner.y);
      tiling->right = std::max(tiling->right, corner.x);
      tiling->bottom = std::max(tiling->bottom, corner.y);
    }
  }
  const PixelBox clip = frame.patches[first].clip.Within({0, 0, frame.size.width, frame.size.height});
  for (const Tiling& tiling : tilings) {
    const double whole = (tiling.right - tiling.left) * (tiling.bottom - tiling.top);
    if (std::abs(whole - tiling.area) > kTolerance * whole) continue;
    const PixelBox covered{
        FirstPixel(tiling.left, clip.left, clip.right), FirstPixel(tiling.top, clip.top, clip.bottom),
        FirstPixel(tiling.right, clip.left, clip.right), FirstPixel(tiling.bottom, clip.top, clip.bottom)};
    for (const PixelBox& opaque : tiling.opaque) {
      if (const PixelBox box = opaque.Within(covered); !box.empty()) boxes.push_back(box);
    }
  }
}

// Which cells of a coarse grid over the window some boxes reach: a quick test that a box meets none of them.
class Sieve {
 public:
  Sieve(const std::vector<PixelBox>& boxes, PixelSize window)
      : window_(window),
        cell_{std::max(1, (window.width + kCells - 1) / kCells), std::max(1, (window.height + kCells - 1) / kCells)} {
    for (const PixelBox& box : boxes) {
      const PixelBox cells = CellsOf(box);
      for (int row = cells.top; row < cells.bottom; ++row) rows_[row] |= Columns(cells);
    }
  }

  // False where the box meets none of the boxes.
  bool MayMeet(const PixelBox& box) const {
    const PixelBox cells = CellsOf(box);
    for (int row = cells.top; row < cells.bottom; ++row) {
      if ((rows_[row] & Columns(cells)) != 0) return true;
    }
    return false;
  }

 private:
  static constexpr int kCells = 64;

  // The cells that the part of the box within the window reaches, none where it has none.
  PixelBox CellsOf(const PixelBox& box) const {
    const int left = std::max(box.left, 0);
    const int top = std::max(box.top, 0);
    const int right = std::min(box.right, window_.width);
    const int bottom = std::min(box.bottom, window_.height);
    if (left >= right || top >= bottom) return {};
    return {left / cell_.width, top / cell_.height, (right - 1) / cell_.width + 1, (bottom - 1) / cell_.height + 1};
  }

  static std::uint64_t Columns(const PixelBox& cells) {
    const std::uint64_t up_to_right = cells.right == kCells ? ~std::uint64_t{0} : (std::uint64_t{1} << cells.right) - 1;
    return up_to_right & ~((std::uint64_t{1} << cells.left) - 1);
  }

  PixelSize window_;
  PixelSize cell_;
  std::array<std::uint64_t, kCells> rows_{};
};

}  // namespace

Hiders::Hiders(const Frame& frame, const std::vector<bool>& counted, const std::vector<PixelBox>& near)
    : frame_(frame) {
  const Sieve sieve(near, frame.size);
  const std::vector<Patch>& patches = frame.patches;
  for (std::size_t i = 0; i < patches.size();) {
    const Patch& patch = patches[i];
    const bool upright = IsUprightRectangle(patch);
    if (!counted[i] || !(upright || IsTriangle(patch))) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    if (!upright) {
      while (end < patches.size() && counted[end] && IsTriangle(patches[end]) && LookAlike(patches[end], patch)) ++end;
    }
    PixelBox reach = BoxOf(patch, frame.size);
    for (std::size_t j = i + 1; j < end; ++j) {
      const PixelBox box = BoxOf(patches[j], frame.size);
      reach = {std::min(reach.left, box.left), std::min(reach.top, box.top), std::max(reach.right, box.right),
               std::max(reach.bottom, box.bottom)};
    }
    // Its bitmap is looked at last, as few parts lie near a change: those that look alike may all hide or none.
    if (sieve.MayMeet(reach) && MayHide(patch)) parts_.push_back({reach, i, end});
    i = end;
  }
  found_.resize(parts_.size());
  worked_out_.resize(parts_.size());
}

std::span<const PixelBox> Hiders::Opaque(std::size_t part) {
  auto& [begin, end] = found_[part];
  if (!worked_out_[part]) {
    worked_out_[part] = true;
    begin = boxes_.size();
    const auto& [reach, first, last] = parts_[part];
    const Patch& patch = frame_.patches[first];
    if (!IsUprightRectangle(patch)) {
      AddTilings(frame_, first, last, boxes_);
    } else if (const std::optional<Shape> shape = Prepare(patch, frame_.size)) {
      for (std::size_t i = 0; i < shape->opaque_count; ++i) {
        if (const PixelBox box = shape->opaque[i].Within(shape->box); !box.empty()) boxes_.push_back(box);
      }
    }
    end = boxes_.size();
  }
  return std::span(boxes_).subspan(begin, end - begin);
}

std::vector<PixelBox> Rasterize(const Frame& frame, Bitmap& target, const Frame* shown, Backdrop* backdrop) {
  if (target.size() != frame.size) {
    target = Bitmap(frame.size);
    shown = nullptr;
  }
  return Rasterize(frame, PixelView{target.Row(0), target.width(), target.size()}, shown, backdrop);
}

std::vector<PixelBox> Rasterize(const Frame& frame, const PixelView& target, const Frame* shown, Backdrop* backdrop) {
  const bool whole = shown == nullptr;
  const std::vector<PixelBox> boxes =
      Cover(whole ? std::vector<PixelBox>{{0, 0, frame.size.width, frame.size.height}} : ChangedBoxes(*shown, frame),
            frame.size);
  if (boxes.empty()) return boxes;
  // Only the shapes that may lie in one of the boxes, or where the backdrop is looked at, are prepared.
  std::vector<PixelBox> reached = boxes;
  if (!whole && backdrop != nullptr) reached.push_back(BackdropUse::Reach(*backdrop, frame, *shown));
  const Sieve sieve(reached, frame.size);
  std::vector<Shape> shapes;
  for (const Patch& patch : frame.patches) {
    if (!sieve.MayMeet(BoxOf(patch, frame.size))) continue;
    if (const auto shape = Prepare(patch, frame.size)) shapes.push_back(*shape);
  }
  const BackdropUse over =
      whole || backdrop == nullptr ? BackdropUse{} : BackdropUse::For(*backdrop, frame, *shown, shapes);

  std::atomic<std::size_t> next = 0;
  const auto draw_boxes = [&] {
    Scratch scratch;
    scratch.buffer.resize(target.size.width);
    for (std::size_t i = next++; i < boxes.size(); i = next++) DrawOver(shapes, over, boxes[i], target, scratch);
  };
  double pixels = 0;
  for (const PixelBox& box : boxes) pixels += 1.0 * box.size().width * box.size().height;
  // A whole redraw, as after a room switch or a resize, is shared out among the cores.
  // Asked once, as the answer comes from a file.
  static const int spare_cores = static_cast<int>(std::thread::hardware_concurrency()) - 1;
  const int wanted =
      std::min({spare_cores, static_cast<int>(pixels / kPixelsPerThread), static_cast<int>(boxes.size()) - 1});
  std::vector<std::jthread> threads;
  for (int i = 0; i < wanted; ++i) threads.emplace_back(draw_boxes);
  draw_boxes();
  return boxes;
}

}  // namespace curio::desktop
