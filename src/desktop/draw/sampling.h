// Reading a shape's bitmap under the pixels of a row: each filtered between the four of the bitmap's round its place,
// four at a time where it can, or the bitmap's own row where the shape shows it pixel for pixel.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "desktop/draw/pixels.h"
#include "desktop/draw/shapes.h"

namespace curio::desktop {

// The pixels at four places of a bitmap's rows and those right of them: the four on the left, and the four on the
// right, each pair read at once.
inline std::pair<Four, Four> Neighbours(const Pixel* first, const Pixel* second, const Pixel* third,
                                        const Pixel* fourth) {
  using Halves = std::uint64_t __attribute__((vector_size(16)));
  const auto pair = [](const Pixel* at) {
    std::uint64_t two;
    std::memcpy(&two, at, sizeof two);
    return two;
  };
  const auto front = std::bit_cast<Four>(Halves{pair(first), pair(second)});
  const auto back = std::bit_cast<Four>(Halves{pair(third), pair(fourth)});
  return {__builtin_shufflevector(front, back, 0, 2, 4, 6), __builtin_shufflevector(front, back, 1, 3, 5, 7)};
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
        std::tie(upper_left, upper_right) = Neighbours(upper + column, upper + second, upper + third, upper + fourth);
        if constexpr (down_too) {
          std::tie(lower_left, lower_right) = Neighbours(lower + column, lower + second, lower + third, lower + fourth);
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

// The whole number nearest to `place`, halves away from zero, as `std::llround` gives it, but worked out here: a row's
// layers ask it twice each.
inline std::int64_t Nearest(double place) {
  if (!(std::abs(place) < 0x1p62)) return std::llround(place);
  const auto whole = static_cast<std::int64_t>(place);
  // Exact, as the part of a number after its point always is.
  const double rest = place - static_cast<double>(whole);
  return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

// The place in the bitmap, in fixed point, under the centre of pixel (x, y).
inline std::pair<std::int64_t, std::int64_t> PlaceOf(const Shape& shape, int x, int y) {
  return {Nearest((shape.u.At(x + 0.5, y + 0.5) - 0.5) * kFixedOne),
          Nearest((shape.v.At(x + 0.5, y + 0.5) - 0.5) * kFixedOne)};
}

inline bool IsUpright(const Shape& shape) { return shape.v_step == 0 && shape.u_step > 0; }

// The bitmap's own row under `count` pixels from `skip` pixels after (x, y), if the shape shows it pixel for pixel
// there, all within the bitmap.
inline const Pixel* OwnRow(const Shape& shape, int x, int y, int skip, int count) {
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
inline const Pixel* Sample(const Shape& shape, int x, int y, int skip, int count, Pixel* buffer) {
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
      std::array<const Pixel*, kWide> uppers;
      for (int k = 0; k < kWide; ++k) {
        const std::int64_t at_u = u + k * u_step;
        const std::int64_t at_v = v + k * v_step;
        uppers[k] = bitmap.Row(static_cast<int>(at_v >> kFractionBits)) + (at_u >> kFractionBits);
      }
      const std::ptrdiff_t below = bitmap.width();
      const auto [upper_left, upper_right] = Neighbours(uppers[0], uppers[1], uppers[2], uppers[3]);
      const auto [lower_left, lower_right] =
          Neighbours(uppers[0] + below, uppers[1] + below, uppers[2] + below, uppers[3] + below);
      // Only the low bits of a place tell its share, so that shares may be worked out in 32 bits.
      const Four steps{0, 1, 2, 3};
      const Four across = (static_cast<std::uint32_t>(u) + steps * static_cast<std::uint32_t>(u_step)) >> 8 & 0xff;
      const Four down = (static_cast<std::uint32_t>(v) + steps * static_cast<std::uint32_t>(v_step)) >> 8 & 0xff;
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

}  // namespace curio::desktop
