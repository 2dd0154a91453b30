#include "desktop/draw/vector/paints.h"

#include <algorithm>
#include <cmath>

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

// Lays the ramp's colours at the places that `place` tells for each pixel of the row, from its first.
template <typename Place>
void LayRamp(const Ramp& ramp, const CoveredRow& row, Pixel* pixels, Place&& place) {
  for (int i = 0; i < row.count; ++i) {
    if (const std::uint32_t level = row.levels[i]; level != 0) {
      // A place that is no number, as a gradient of no size gives, is taken as its start.
      const double at = place(i);
      Lay(pixels[i], ramp[at > 0 ? (at < 1 ? static_cast<int>(at * 255 + 0.5) : 255) : 0], level);
    }
  }
}

}  // namespace

void PaintRow(const Paint& paint, const CoveredRow& row, const PixelView& target) {
  PaintRow(paint, row, target.Row(row.y) + row.left);
}

void PaintRow(const Paint& paint, const CoveredRow& row, Pixel* const pixels) {
  if (paint.kind == Paint::Kind::kColor) {
    if (paint.color == 0) return;
    for (int i = 0; i < row.count; ++i) {
      if (const std::uint32_t level = row.levels[i]; level != 0) Lay(pixels[i], paint.color, level);
    }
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
