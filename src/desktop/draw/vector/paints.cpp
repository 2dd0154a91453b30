#include "desktop/draw/vector/paints.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "desktop/draw/pixels.h"

namespace curio::desktop::vector {
namespace {

// A level that is no number is none.
std::uint32_t Channel(double level) {
  if (!(level > 0)) return 0;
  return level < 1 ? static_cast<std::uint32_t>(level * 255 + 0.5) : 255;
}

Pixel Premultiplied(const Color& color, double alpha) {
  const std::uint32_t a = Channel(alpha);
  return Faded(Channel(color.r) << 16 | Channel(color.g) << 8 | Channel(color.b) | kBlack, a);
}

// The place along a gradient, from 0 to 1, where it spreads beyond its ends as it is told to.
double Spreading(double place, Spread spread) {
  switch (spread) {
    case Spread::kPad:
      return std::clamp(place, 0.0, 1.0);
    case Spread::kRepeat:
      return place - std::floor(place);
    case Spread::kReflect: {
      const double folded = std::fmod(std::abs(place), 2.0);
      return folded > 1 ? 2 - folded : folded;
    }
  }
  return 0;
}

// Lays `source` over the pixel at the level.
inline void Lay(Pixel& pixel, Pixel source, std::uint32_t level) {
  if (level == 255) {
    pixel = source >> 24 == 255 ? source : Over(source, pixel);
  } else {
    pixel = Over(Faded(source, level), pixel);
  }
}

}  // namespace

Pixel ColorOf(const Color& color, double alpha) { return Premultiplied(color, alpha); }

Ramp RampOf(const std::vector<Stop>& stops, double opacity) {
  Ramp ramp{};
  if (stops.empty()) return ramp;
  std::size_t next = 0;
  for (int i = 0; i < 256; ++i) {
    const double place = i / 255.0;
    while (next < stops.size() && stops[next].offset <= place) ++next;
    if (next == 0) {
      ramp[i] = Premultiplied(stops.front().color, stops.front().alpha * opacity);
    } else if (next == stops.size()) {
      ramp[i] = Premultiplied(stops.back().color, stops.back().alpha * opacity);
    } else {
      const Stop& a = stops[next - 1];
      const Stop& b = stops[next];
      const double share = b.offset > a.offset ? (place - a.offset) / (b.offset - a.offset) : 1;
      const auto mix = [&](double from, double to) { return from + (to - from) * share; };
      ramp[i] = Premultiplied({mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b)},
                              mix(a.alpha, b.alpha) * opacity);
    }
  }
  return ramp;
}

namespace {

// How many of the levels from the first are full, or clear, up to `count`: eight at a time where they can be.
template <std::uint8_t kLevel>
int RunFrom(const std::uint8_t* levels, int count) {
  constexpr std::uint64_t kEight = std::uint64_t{kLevel} * 0x0101010101010101;
  int i = 0;
  for (std::uint64_t eight; i + 8 <= count; i += 8) {
    std::memcpy(&eight, levels + i, sizeof eight);
    // The first that differs, as it stands in memory.
    const std::uint64_t differ = eight ^ kEight;
    if (differ != 0) {
      return i + (std::endian::native == std::endian::little ? std::countr_zero(differ) : std::countl_zero(differ)) / 8;
    }
  }
  while (i < count && levels[i] == kLevel) ++i;
  return i;
}

// The level of each of two pixels, the first two of four or the last two, in all four lanes of its pixel; from four
// levels, each beside a zero, each taken twice.
inline Four Twice(Lanes levels) {
  return std::bit_cast<Four>(__builtin_shufflevector(levels, levels, 0, 0, 1, 1, 2, 2, 3, 3));
}
inline Lanes FirstLevels(Four twice) { return std::bit_cast<Lanes>(__builtin_shufflevector(twice, twice, 0, 0, 1, 1)); }
inline Lanes LastLevels(Four twice) { return std::bit_cast<Lanes>(__builtin_shufflevector(twice, twice, 2, 2, 3, 3)); }

// Each lane times its factor / 255, as `Faded` works it out.
inline Lanes FadedLanes(Lanes lanes, Lanes factors) {
  const Lanes mixed = lanes * factors + 128;
  return (mixed + (mixed >> 8)) >> 8;
}

// Lays four colours over the four pixels at `target`, each at its level, as `Lay` lays each: a colour faded by its
// level, over the pixel. A full level fades nothing and a clear one leaves the pixel as it was, so that all four are
// worked out alike.
inline void LayFour(Four colors, std::uint32_t levels, Pixel* target) {
  const Four each = Twice(FirstTwo(Four{levels, 0, 0, 0}));
  const Lanes first = FadedLanes(FirstTwo(colors), FirstLevels(each));
  const Lanes last = FadedLanes(LastTwo(colors), LastLevels(each));
  const auto kept = [](Lanes top) { return 255 - __builtin_shufflevector(top, top, 3, 3, 3, 3, 7, 7, 7, 7); };
  const Four under = Loaded(target);
  // Added as whole pixels, just as `Over` adds them.
  const Four laid =
      Joined(first, last) + Joined(FadedLanes(FirstTwo(under), kept(first)), FadedLanes(LastTwo(under), kept(last)));
  std::memcpy(target, &laid, sizeof laid);
}

// Lays `count` colours over the pixels at their levels, as `Lay` lays each: four at a time, the four passed over
// where they are clear, and set where they are full and opaque.
void LayAtLevels(const Pixel* colors, const std::uint8_t* levels, int count, Pixel* pixels) {
  constexpr std::uint64_t kAlphas = 0xff000000ff000000;
  int i = 0;
  for (; i + kWide <= count; i += kWide) {
    std::uint32_t four;
    std::memcpy(&four, levels + i, sizeof four);
    if (four == 0) continue;
    std::array<std::uint64_t, 2> pairs;
    std::memcpy(pairs.data(), colors + i, sizeof pairs);
    if (four == ~std::uint32_t{0} && (pairs[0] & pairs[1] & kAlphas) == kAlphas) {
      std::memcpy(pixels + i, pairs.data(), sizeof pairs);
      continue;
    }
    LayFour(Loaded(colors + i), four, pixels + i);
  }
  for (; i < count; ++i) Lay(pixels[i], colors[i], levels[i]);
}

// Lays one colour over the row at its levels: along a run of full levels at once, past a run of clear ones, and
// elsewhere four at a time, as `Lay` lays each.
void LayColor(Pixel color, const CoveredRow& row, Pixel* pixels) {
  const bool opaque = color >> 24 == 255;
  const Four colors = Four{} + color;
  const int count = row.count;
  const std::uint8_t* const levels = row.levels;
  for (int i = 0; i < count;) {
    const std::uint32_t level = levels[i];
    if (level == 255) {
      const int run = RunFrom<255>(levels + i, count - i);
      if (opaque) {
        std::fill_n(pixels + i, run, color);
      } else {
        LaySolid(color, run, pixels + i);
      }
      i += run;
    } else if (level == 0) {
      i += RunFrom<0>(levels + i, count - i);
    } else if (i + kWide <= count) {
      std::uint32_t four;
      std::memcpy(&four, levels + i, sizeof four);
      LayFour(colors, four, pixels + i);
      i += kWide;
    } else {
      Lay(pixels[i], color, level);
      ++i;
    }
  }
}

// The place of a ramp's colour for a place along a gradient: a place that is no number, as a gradient of no size
// gives, is taken as its start.
inline int RampPlace(double at) { return at > 0 ? (at < 1 ? static_cast<int>(at * 255 + 0.5) : 255) : 0; }

// A stretch of a row at a time: the places of its pixels' colours in the ramp, which `places` tells for `count` pixels
// from the row's `from`th, their colours, laid over the row at their levels.
template <typename Places>
void LayRamp(const Ramp& ramp, const CoveredRow& row, Pixel* pixels, Places&& places) {
  constexpr int kStretch = 64;
  std::array<std::int32_t, kStretch> at;
  std::array<Pixel, kStretch> colors;
  for (int from = 0; from < row.count; from += kStretch) {
    const int count = std::min(kStretch, row.count - from);
    places(from, count, at.data());
    for (int k = 0; k < count; ++k) colors[k] = ramp[at[k]];
    LayAtLevels(colors.data(), row.levels + from, count, pixels + from);
  }
}

// Places along a gradient two at a time, and the places of their colours in the ramp, four at a time, as `RampPlace`
// has them.
using Doubles = double __attribute__((vector_size(16)));
using TwoPlaces = std::int32_t __attribute__((vector_size(8)));
constexpr Doubles kFirstTwo{0, 1};

inline TwoPlaces RampPlaces(Doubles at) {
  const Doubles scaled = at * 255 + 0.5;
#ifdef __SSE2__
  // The larger of a place that is no number and none is none.
  const Doubles held = _mm_min_pd(_mm_max_pd(scaled, Doubles{}), Doubles{255, 255});
#else
  const Doubles some = scaled > 0 ? scaled : Doubles{};
  const Doubles held = some < 255 ? some : Doubles{255, 255};
#endif
  return __builtin_convertvector(held, TwoPlaces);
}

inline void StoreRampPlaces(Doubles first, Doubles last, std::int32_t* places) {
  const std::array<TwoPlaces, 2> four{RampPlaces(first), RampPlaces(last)};
  std::memcpy(places, four.data(), sizeof four);
}

// The lengths of two vectors, given by their parts across and down.
inline Doubles Lengths(Doubles x, Doubles y) {
  const Doubles squared = x * x + y * y;
#ifdef __SSE2__
  return _mm_sqrt_pd(squared);
#else
  return Doubles{std::sqrt(squared[0]), std::sqrt(squared[1])};
#endif
}

// The circles between the focal one, round (0, 0) of radius r0, and the other, round c of radius 1, are those round
// c·t of radius r0 + t·(1 - r0). The largest through a point p, of t a root of |p - c·t|² = (r0 + t·(1 - r0))², and of
// a radius of none or more, tells the place of its colour; a point through which none passes is left as it is.
void LayFocal(const Paint& paint, const CoveredRow& row, Pixel* pixels, Vec2 start, Vec2 step) {
  const Vec2 c = paint.centre;
  const double r0 = paint.focal_radius;
  const double grows = 1 - r0;
  const double a = c.x * c.x + c.y * c.y - grows * grows;
  const Ramp& ramp = *paint.ramp;
  for (int i = 0; i < row.count; ++i) {
    const std::uint32_t level = row.levels[i];
    if (level == 0) continue;
    const Vec2 p = start + step * i;
    const double b = p.x * c.x + p.y * c.y + r0 * grows;
    const double q = p.x * p.x + p.y * p.y - r0 * r0;
    double t = 0;
    if (std::abs(a) > 1e-12) {
      const double square = b * b - a * q;
      if (!(square >= 0)) continue;
      const double root = std::sqrt(square);
      const double t1 = (b + root) / a;
      const double t2 = (b - root) / a;
      t = std::max(t1, t2);
      if (!(r0 + t * grows >= 0)) t = std::min(t1, t2);
    } else {
      // One circle touches the other from within: a single root.
      if (b == 0) continue;
      t = q / (2 * b);
    }
    if (!(r0 + t * grows >= 0)) continue;
    Lay(pixels[i], ramp[RampPlace(Spreading(t, paint.spread))], level);
  }
}

}  // namespace

std::optional<Paint> GradientPaint(const svg::Gradient& gradient, const Transform& from_pixels,
                                   std::shared_ptr<const Ramp> ramp) {
  const Paint last{Paint::Kind::kColor, (*ramp)[255], {}, {}, {}, {}, 0};
  Paint paint;
  paint.spread = gradient.spread;
  paint.ramp = std::move(ramp);
  if (gradient.kind == svg::Gradient::Kind::kLinear) {
    const Vec2 from = gradient.start;
    const Vec2 along = gradient.end - from;
    const double squared = along.x * along.x + along.y * along.y;
    if (!(squared > 0) || !std::isfinite(squared)) return last;
    paint.kind = Paint::Kind::kLinear;
    const Transform onto{
        along.x / squared, 0, along.y / squared, 0, -(from.x * along.x + from.y * along.y) / squared, 0};
    paint.to_gradient = onto * from_pixels;
    return paint;
  }
  const double radius = gradient.radius;
  if (!(radius > 0) || !std::isfinite(radius)) return last;
  // In units of the circle's radius, from the focal circle's centre.
  const Vec2 focus = gradient.focus;
  const Transform onto{1 / radius, 0, 0, 1 / radius, -focus.x / radius, -focus.y / radius};
  paint.to_gradient = onto * from_pixels;
  paint.centre = (gradient.centre - focus) / radius;
  paint.focal_radius = std::max(0.0, gradient.focal_radius / radius);
  if (!std::isfinite(paint.centre.x) || !std::isfinite(paint.centre.y) || !std::isfinite(paint.focal_radius)) {
    return last;
  }
  if (paint.centre == Vec2{0, 0}) {
    // One circle within the other about one centre; where they are one, no circle passes between them.
    if (paint.focal_radius == 0) {
      paint.kind = Paint::Kind::kRadial;
      return paint;
    }
    if (paint.focal_radius == 1) return std::nullopt;
  }
  paint.kind = Paint::Kind::kFocal;
  return paint;
}

void PaintRow(const Paint& paint, const CoveredRow& row, const PixelView& target) {
  PaintRow(paint, row, target.Row(row.y) + row.left);
}

void PaintRow(const Paint& paint, const CoveredRow& row, Pixel* const pixels) {
  if (paint.kind == Paint::Kind::kColor) {
    if (paint.color != 0) LayColor(paint.color, row, pixels);
    return;
  }
  // Along the row, the place in the gradient moves by the same step from one pixel to the next.
  const Transform& to = paint.to_gradient;
  const Vec2 start = to.Apply({row.left + 0.5, row.y + 0.5});
  const Vec2 step{to.a, to.b};
  const Spread spread = paint.spread;
  const Ramp& ramp = *paint.ramp;
  // The places of `count` pixels from the row's `from`th: four at a time where they are laid along a line or out
  // from a centre as they come, and one at a time where they are spread beyond the gradient's ends.
  const auto each = [&](auto&& place) {
    return [&](int from, int count, std::int32_t* places) {
      for (int k = 0; k < count; ++k) places[k] = RampPlace(Spreading(place(from + k), spread));
    };
  };
  const auto along = [&](int i) { return start.x + step.x * i; };
  const auto distance = [&](int i) {
    const Vec2 at = start + step * i;
    return std::sqrt(at.x * at.x + at.y * at.y);
  };
  if (paint.kind == Paint::Kind::kLinear) {
    // Along a row across which the gradient does not change, as an upright one's, every pixel stands at one place.
    if (step.x == 0) {
      const Pixel color = ramp[RampPlace(Spreading(start.x, spread))];
      if (color != 0) LayColor(color, row, pixels);
      return;
    }
    if (spread != Spread::kPad) return LayRamp(ramp, row, pixels, each(along));
    LayRamp(ramp, row, pixels, [&](int from, int count, std::int32_t* places) {
      int k = 0;
      for (; k + 4 <= count; k += 4) {
        const Doubles i = kFirstTwo + (from + k);
        StoreRampPlaces(start.x + step.x * i, start.x + step.x * (i + 2), places + k);
      }
      for (; k < count; ++k) places[k] = RampPlace(along(from + k));
    });
    return;
  }
  if (paint.kind == Paint::Kind::kFocal) return LayFocal(paint, row, pixels, start, step);
  if (spread != Spread::kPad) return LayRamp(ramp, row, pixels, each(distance));
  LayRamp(ramp, row, pixels, [&](int from, int count, std::int32_t* places) {
    int k = 0;
    for (; k + 4 <= count; k += 4) {
      const Doubles i = kFirstTwo + (from + k);
      const Doubles j = i + 2;
      StoreRampPlaces(Lengths(start.x + step.x * i, start.y + step.y * i),
                      Lengths(start.x + step.x * j, start.y + step.y * j), places + k);
    }
    for (; k < count; ++k) places[k] = RampPlace(distance(from + k));
  });
}

}  // namespace curio::desktop::vector
