#include "desktop/draw/vector/paints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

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

// How many of the levels from the first are full, up to `count`: eight at a time where they can be.
int FullFrom(const std::uint8_t* levels, int count) {
  constexpr std::uint64_t kFull = ~std::uint64_t{0};
  int i = 0;
  for (std::uint64_t eight; i + 8 <= count; i += 8) {
    std::memcpy(&eight, levels + i, sizeof eight);
    if (eight != kFull) break;
  }
  while (i < count && levels[i] == 255) ++i;
  return i;
}

// Lays one colour over the row at its levels: where they are full, along the run at once, as `Lay` lays each.
void LayColor(Pixel color, const CoveredRow& row, Pixel* pixels) {
  const bool opaque = color >> 24 == 255;
  for (int i = 0; i < row.count;) {
    const std::uint32_t level = row.levels[i];
    if (level == 255) {
      const int run = FullFrom(row.levels + i, row.count - i);
      if (opaque) {
        std::fill_n(pixels + i, run, color);
      } else {
        LaySolid(color, run, pixels + i);
      }
      i += run;
      continue;
    }
    if (level != 0) pixels[i] = Over(Faded(color, level), pixels[i]);
    ++i;
  }
}

// Lays the ramp's colours at the places that `place` tells for each pixel of the row, from its first.
template <typename Place>
void LayRamp(const Ramp& ramp, const CoveredRow& row, Pixel* pixels, Place&& place) {
  // A stretch of the row at a time, its colours at their levels laid over it four at a time, as `Lay` lays each.
  constexpr int kStretch = 64;
  std::array<Pixel, kStretch> colors;
  for (int from = 0; from < row.count; from += kStretch) {
    const int count = std::min(kStretch, row.count - from);
    for (int k = 0; k < count; ++k) {
      const int i = from + k;
      const std::uint32_t level = row.levels[i];
      if (level == 0) {
        colors[k] = 0;
        continue;
      }
      // A place that is no number, as a gradient of no size gives, is taken as its start.
      const double at = place(i);
      const Pixel color = ramp[at > 0 ? (at < 1 ? static_cast<int>(at * 255 + 0.5) : 255) : 0];
      colors[k] = level == 255 ? color : Faded(color, level);
    }
    LayOver(colors.data(), 256, count, pixels + from);
  }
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
    const double at = Spreading(t, paint.spread);
    Lay(pixels[i], ramp[at > 0 ? (at < 1 ? static_cast<int>(at * 255 + 0.5) : 255) : 0], level);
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
  if (paint.kind == Paint::Kind::kLinear) {
    if (spread == Spread::kPad) {
      LayRamp(*paint.ramp, row, pixels, [&](int i) { return start.x + step.x * i; });
    } else {
      LayRamp(*paint.ramp, row, pixels, [&](int i) { return Spreading(start.x + step.x * i, spread); });
    }
    return;
  }
  if (paint.kind == Paint::Kind::kFocal) return LayFocal(paint, row, pixels, start, step);
  const auto distance = [&](int i) {
    const Vec2 at = start + step * i;
    return std::sqrt(at.x * at.x + at.y * at.y);
  };
  if (spread == Spread::kPad) {
    LayRamp(*paint.ramp, row, pixels, distance);
  } else {
    LayRamp(*paint.ramp, row, pixels, [&](int i) { return Spreading(distance(i), spread); });
  }
}

}  // namespace curio::desktop::vector
