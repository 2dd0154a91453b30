#include "desktop/draw/rasterizer.h"

#include "desktop/draw/frame_changes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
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

// Two pixels, a channel to a lane.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));

Lanes Widened(Pixel first, Pixel second) {
  const std::array<Pixel, 2> pixels{first, second};
  Bytes bytes;
  std::memcpy(&bytes, pixels.data(), sizeof bytes);
  return __builtin_convertvector(bytes, Lanes);
}

void Narrowed(Lanes lanes, Pixel* into) {
  const Bytes bytes = __builtin_convertvector(lanes, Bytes);
  std::memcpy(into, &bytes, sizeof bytes);
}

// As `Mixed`, in each lane: no sum exceeds 255 * 256.
Lanes Mixed(Lanes a, Lanes b, Lanes share) { return (a * (256 - share) + b * share) >> 8; }

// The filtered colours of an upright bitmap, stepped through from `u` by `u_step` along one of its rows: a pixel whose
// neighbours all lie within the bitmap needs no clamping, and one whose row is met exactly needs no row below.
void SampleUpright(const Bitmap& bitmap, std::int64_t u, std::int64_t v, std::int64_t u_step, int count,
                   Pixel* buffer) {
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
  for (; i < count && (u >> kFractionBits) < 0; ++i, u += u_step) buffer[i] = clamped(u);
  // The last place whose right neighbour is still in the bitmap.
  const std::int64_t inside = static_cast<std::int64_t>(last_column) << kFractionBits;
  if (down == 0) {
    for (; i < count && u < inside; ++i, u += u_step) {
      const auto column = static_cast<std::ptrdiff_t>(u >> kFractionBits);
      buffer[i] = Mixed(upper[column], upper[column + 1], static_cast<std::uint32_t>(u >> 8 & 0xff));
    }
  } else {
    // Two pixels at a time, a channel to a lane, just as `Mixed` works them out.
    const Lanes below = Lanes{} + static_cast<std::uint16_t>(down);
    for (; i + 1 < count && u + u_step < inside; i += 2, u += 2 * u_step) {
      const auto first = static_cast<std::ptrdiff_t>(u >> kFractionBits);
      const auto second = static_cast<std::ptrdiff_t>((u + u_step) >> kFractionBits);
      const auto first_across = static_cast<std::uint16_t>(u >> 8 & 0xff);
      const auto second_across = static_cast<std::uint16_t>((u + u_step) >> 8 & 0xff);
      const Lanes across{first_across,  first_across,  first_across,  first_across,
                         second_across, second_across, second_across, second_across};
      const Lanes top =
          Mixed(Widened(upper[first], upper[second]), Widened(upper[first + 1], upper[second + 1]), across);
      const Lanes bottom =
          Mixed(Widened(lower[first], lower[second]), Widened(lower[first + 1], lower[second + 1]), across);
      Narrowed(Mixed(top, bottom, below), buffer + i);
    }
    for (; i < count && u < inside; ++i, u += u_step) {
      const auto column = static_cast<std::ptrdiff_t>(u >> kFractionBits);
      const auto across = static_cast<std::uint32_t>(u >> 8 & 0xff);
      buffer[i] =
          Mixed(Mixed(upper[column], upper[column + 1], across), Mixed(lower[column], lower[column + 1], across), down);
    }
  }
  for (; i < count; ++i, u += u_step) buffer[i] = clamped(u);
}

// The bitmap's colours under `count` pixels from `skip` pixels after (x, y): the bitmap's own row where that will do,
// or else `buffer`. Places are stepped to from `x`, the first pixel of the shape's row, so that a part of a row comes
// out as it does in the whole.
const Pixel* Sample(const Shape& shape, int x, int y, int skip, int count, Pixel* buffer) {
  const Bitmap& bitmap = *shape.patch->bitmap;
  const int last_column = bitmap.width() - 1;
  const int last_row = bitmap.height() - 1;
  std::int64_t u = std::llround((shape.u.At(x + 0.5, y + 0.5) - 0.5) * kFixedOne);
  std::int64_t v = std::llround((shape.v.At(x + 0.5, y + 0.5) - 0.5) * kFixedOne);
  if (shape.pixel_for_pixel) {
    const auto column = static_cast<int>(u >> kFractionBits) + skip;
    const auto row = static_cast<int>(v >> kFractionBits);
    if (column >= 0 && column + count <= bitmap.width() && row >= 0 && row <= last_row) return bitmap.Row(row) + column;
  }
  const std::int64_t u_step = std::llround(shape.u.per_x * kFixedOne);
  const std::int64_t v_step = std::llround(shape.v.per_x * kFixedOne);
  u += skip * u_step;
  v += skip * v_step;
  if (v_step == 0 && u_step > 0) {
    SampleUpright(bitmap, u, v, u_step, count, buffer);
    return buffer;
  }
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

// As `Tinted` with a tint of one grey, as a fade gives: two channels at a time.
Pixel Greyed(Pixel pixel, std::uint32_t factor) {
  return ((pixel & 0x00ff00ff) * factor >> 8 & 0x00ff00ff) | ((pixel >> 8 & 0x00ff00ff) * factor & 0xff00ff00);
}

bool IsGrey(Pixel tint) { return tint == (tint & 0xff) * 0x01010101u; }

// Lays `count` pixels over those of `target`, each first tinted with the grey `factor` (256 leaves it as it is): two
// at a time, as `Greyed` and `Over` work them out.
void LayOver(const Pixel* colors, std::uint32_t factor, int count, Pixel* target) {
  const auto grey = static_cast<std::uint16_t>(factor);
  int i = 0;
  for (; i + 1 < count; i += 2) {
    // Opaque pixels hide what is under them, and clear ones leave it as it was, as in a picture's body and round it.
    if (factor == 256 && (colors[i] & colors[i + 1]) >= kBlack) {
      target[i] = colors[i];
      target[i + 1] = colors[i + 1];
      continue;
    }
    if ((colors[i] | colors[i + 1]) == 0) continue;
    const Lanes top = Widened(colors[i], colors[i + 1]) * grey >> 8;
    const Lanes kept = 255 - __builtin_shufflevector(top, top, 3, 3, 3, 3, 7, 7, 7, 7);
    const Lanes under = Widened(target[i], target[i + 1]) * kept + 128;
    std::array<Pixel, 2> tops;
    std::array<Pixel, 2> faded;
    Narrowed(top, tops.data());
    Narrowed((under + (under >> 8)) >> 8, faded.data());
    target[i] = tops[0] + faded[0];
    target[i + 1] = tops[1] + faded[1];
  }
  for (; i < count; ++i) target[i] = Over(Greyed(colors[i], factor), target[i]);
}

Pixel Added(Pixel light, Pixel bottom) {
  const auto channel = [=](int shift) {
    return std::min(255u, (light >> shift & 0xff) + (bottom >> shift & 0xff)) << shift;
  };
  return channel(0) | channel(8) | channel(16) | kBlack;
}

// Draws the shape's part of row `y` that lies from `left` up to `right`.
void DrawRow(const Shape& shape, int y, int left, int right, Pixel* row, Pixel* buffer) {
  const auto [first, end] = Span(shape, y);
  const int from = std::max(first, left);
  const int count = std::min(end, right) - from;
  if (count <= 0) return;
  const Pixel* colors = Sample(shape, first, y, from - first, count, buffer);
  const Pixel tint = shape.patch->tint;
  Pixel* target = row + from;
  if (!shape.patch->additive && IsGrey(tint)) {
    LayOver(colors, (tint & 0xff) + 1, count, target);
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

void DrawBox(const std::vector<Shape>& shapes, const PixelBox& box, Bitmap& target, Pixel* buffer) {
  for (int y = box.top; y < box.bottom; ++y) std::fill(target.Row(y) + box.left, target.Row(y) + box.right, kBlack);
  for (const Shape& shape : shapes) {
    if (!Overlap(shape.box, box)) continue;
    for (int y = std::max(box.top, shape.box.top); y < std::min(box.bottom, shape.box.bottom); ++y) {
      DrawRow(shape, y, box.left, box.right, target.Row(y), buffer);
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

}  // namespace

std::vector<PixelBox> Rasterize(const Frame& frame, Bitmap& target, const Frame* shown) {
  const bool whole = shown == nullptr || target.size() != frame.size;
  if (target.size() != frame.size) target = Bitmap(frame.size);
  const std::vector<PixelBox> boxes =
      Cover(whole ? std::vector<PixelBox>{{0, 0, frame.size.width, frame.size.height}} : ChangedBoxes(*shown, frame),
            frame.size);
  if (boxes.empty()) return boxes;
  std::vector<Shape> shapes;
  for (const Patch& patch : frame.patches) {
    if (const auto shape = Prepare(patch, frame.size)) shapes.push_back(*shape);
  }

  std::atomic<std::size_t> next = 0;
  const auto draw_boxes = [&] {
    std::vector<Pixel> buffer(target.width());
    for (std::size_t i = next++; i < boxes.size(); i = next++) DrawBox(shapes, boxes[i], target, buffer.data());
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
