#include "desktop/draw/rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>
#include <utility>

namespace curio::desktop {
namespace {

// Threads take the frame in bands of rows, each low enough to stay in the cache while all its layers are drawn.
constexpr int kBandHeight = 32;
constexpr int kPixelsPerThread = 250'000;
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
  bool pixel_for_pixel;
};

// The first pixel whose centre lies at or after `place`, kept between `low` and `high`.
int FirstPixel(double place, int low, int high) {
  return static_cast<int>(std::clamp<double>(std::ceil(place - 0.5), low, high));
}

bool Near(double a, double b) { return std::abs(a - b) < kTolerance; }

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
  return Shape{&patch, box, u, v, unscaled && aligned};
}

// The pixels of row `y` that the shape covers: the first, and the one after the last.
std::pair<int, int> Span(const Shape& shape, int y) {
  const auto& corners = shape.patch->corners;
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
  return {FirstPixel(left, shape.box.left, shape.box.right), FirstPixel(right, shape.box.left, shape.box.right)};
}

// From `a` at a share of 0 to `b` at 256.
Pixel Mixed(Pixel a, Pixel b, std::uint32_t share) {
  const Pixel even = (a & 0x00ff00ff) * (256 - share) + (b & 0x00ff00ff) * share;
  const Pixel odd = (a >> 8 & 0x00ff00ff) * (256 - share) + (b >> 8 & 0x00ff00ff) * share;
  return (even >> 8 & 0x00ff00ff) | (odd & 0xff00ff00);
}

// The bitmap's colours under `count` pixels from (x, y): the bitmap's own row where that will do, or else `buffer`.
const Pixel* Sample(const Shape& shape, int x, int y, int count, Pixel* buffer) {
  const Bitmap& bitmap = *shape.patch->bitmap;
  const int last_column = bitmap.width() - 1;
  const int last_row = bitmap.height() - 1;
  std::int64_t u = std::llround((shape.u.At(x + 0.5, y + 0.5) - 0.5) * kFixedOne);
  std::int64_t v = std::llround((shape.v.At(x + 0.5, y + 0.5) - 0.5) * kFixedOne);
  if (shape.pixel_for_pixel) {
    const auto column = static_cast<int>(u >> kFractionBits);
    const auto row = static_cast<int>(v >> kFractionBits);
    if (column >= 0 && column + count <= bitmap.width() && row >= 0 && row <= last_row) return bitmap.Row(row) + column;
  }
  const std::int64_t u_step = std::llround(shape.u.per_x * kFixedOne);
  const std::int64_t v_step = std::llround(shape.v.per_x * kFixedOne);
  for (int i = 0; i < count; ++i, u += u_step, v += v_step) {
    const auto column = static_cast<int>(u >> kFractionBits);
    const auto row = static_cast<int>(v >> kFractionBits);
    const int left = std::clamp(column, 0, last_column);
    const int right = std::clamp(column + 1, 0, last_column);
    const Pixel* upper = bitmap.Row(std::clamp(row, 0, last_row));
    const Pixel* lower = bitmap.Row(std::clamp(row + 1, 0, last_row));
    const auto across = static_cast<std::uint32_t>(u >> 8 & 0xff);
    const auto down = static_cast<std::uint32_t>(v >> 8 & 0xff);
    buffer[i] = Mixed(Mixed(upper[left], upper[right], across), Mixed(lower[left], lower[right], across), down);
  }
  return buffer;
}

Pixel Tinted(Pixel pixel, Pixel tint) {
  const auto channel = [=](int shift) {
    return ((pixel >> shift & 0xff) * ((tint >> shift & 0xff) + 1)) >> 8 << shift;
  };
  return channel(0) | channel(8) | channel(16) | channel(24);
}

Pixel Added(Pixel light, Pixel bottom) {
  const auto channel = [=](int shift) {
    return std::min(255u, (light >> shift & 0xff) + (bottom >> shift & 0xff)) << shift;
  };
  return channel(0) | channel(8) | channel(16) | kBlack;
}

void DrawRow(const Shape& shape, int y, Pixel* row, Pixel* buffer) {
  const auto [first, end] = Span(shape, y);
  const int count = end - first;
  if (count <= 0) return;
  const Pixel* colors = Sample(shape, first, y, count, buffer);
  if (const Pixel tint = shape.patch->tint; tint != kWhite) {
    for (int i = 0; i < count; ++i) buffer[i] = Tinted(colors[i], tint);
    colors = buffer;
  }
  Pixel* target = row + first;
  if (shape.patch->additive) {
    for (int i = 0; i < count; ++i) target[i] = Added(colors[i], target[i]);
  } else {
    for (int i = 0; i < count; ++i) target[i] = Over(colors[i], target[i]);
  }
}

void DrawBand(const std::vector<Shape>& shapes, int top, Bitmap& target) {
  const int bottom = std::min(top + kBandHeight, target.height());
  std::vector<Pixel> buffer(target.width());
  std::fill(target.Row(top), target.Row(bottom), kBlack);
  for (const Shape& shape : shapes) {
    for (int y = std::max(top, shape.box.top); y < std::min(bottom, shape.box.bottom); ++y) {
      DrawRow(shape, y, target.Row(y), buffer.data());
    }
  }
}

}  // namespace

void Rasterize(const Frame& frame, Bitmap& target) {
  if (target.size() != frame.size) target = Bitmap(frame.size);
  std::vector<Shape> shapes;
  for (const Patch& patch : frame.patches) {
    if (const auto shape = Prepare(patch, frame.size)) shapes.push_back(*shape);
  }

  std::atomic<int> next_top = 0;
  const auto draw_bands = [&] {
    for (int top = next_top.fetch_add(kBandHeight); top < target.height(); top = next_top.fetch_add(kBandHeight)) {
      DrawBand(shapes, top, target);
    }
  };
  const int spare_cores = static_cast<int>(std::thread::hardware_concurrency()) - 1;
  const int wanted = std::min(spare_cores, target.width() * target.height() / kPixelsPerThread);
  std::vector<std::jthread> threads;
  for (int i = 0; i < wanted; ++i) threads.emplace_back(draw_bands);
  draw_bands();
}

}  // namespace curio::desktop
