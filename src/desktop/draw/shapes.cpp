// Setting up a shape from its patch: the slopes of its places in its bitmap across the window, and the pixels where it
// comes out opaque, worked out from its bitmap's opaque parts.
#include "desktop/draw/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curio::desktop {
namespace {

constexpr double kLeastArea = 1e-3;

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

// Notes where the shape is opaque, which only a shape that steps along its bitmap's rows can tell.
void NoteOpaque(Shape& shape, PixelSize window) {
  if (!MayHide(*shape.patch) || shape.v_step != 0) return;
  for (const PixelBox& part : shape.patch->bitmap->opaque_parts()) {
    shape.opaque[shape.opaque_count++] = Reach(shape, part, window);
  }
}

}  // namespace

// Whether the patch may hide what is under it: laid as it is or tinted with a colour, but not faded, and not added.
bool MayHide(const Patch& patch) {
  return !patch.additive && patch.tint >= kBlack && !patch.bitmap->opaque_parts().empty();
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

}  // namespace curio::desktop
