#include "desktop/draw/vector/area_fill.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace curio::desktop::vector {
namespace {

// Far beyond any picture, in pixels.
constexpr double kFarthest = 1e9;

using Lanes = float __attribute__((vector_size(16)));
using Whole = std::int32_t __attribute__((vector_size(16)));

}  // namespace

bool AreaFill::Gather(const Rings& rings, int width, int top, int bottom) {
  double left = HUGE_VAL;
  double right = -HUGE_VAL;
  double upper = HUGE_VAL;
  double lower = -HUGE_VAL;
  for (const Ring& ring : rings) {
    for (const Vec2 point : ring) {
      // A shape with a point that is no number, or endless, stands nowhere.
      if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
      left = std::min(left, point.x);
      right = std::max(right, point.x);
      upper = std::min(upper, point.y);
      lower = std::max(lower, point.y);
    }
  }
  if (!(left <= right && upper <= lower)) return false;
  box_left_ = static_cast<int>(std::clamp(std::floor(left), 0.0, 1.0 * width));
  box_right_ = static_cast<int>(std::clamp(std::ceil(right), 0.0, 1.0 * width));
  box_top_ = static_cast<int>(std::clamp(std::floor(upper), 1.0 * top, 1.0 * bottom));
  box_bottom_ = static_cast<int>(std::clamp(std::ceil(lower), 1.0 * top, 1.0 * bottom));
  if (box_top_ >= box_bottom_) return false;
  // A shape wholly to the right of the picture covers nothing; one wholly to its left covers nothing either, as its
  // edges cancel out in each row.
  if (left >= width || right <= 0) return false;
  if (box_right_ == box_left_) box_right_ = std::min(width, box_left_ + 1);
  if (box_right_ == box_left_) return false;
  stride_ = box_right_ - box_left_ + 2 + kLanes;
  // The areas stay cleared between shapes, but for the slack of the last row.
  const std::size_t cells = static_cast<std::size_t>(stride_) * (box_bottom_ - box_top_) + kLanes;
  if (areas_.size() < cells) areas_.resize(cells, 0.0F);
  firsts_.assign(static_cast<std::size_t>(box_bottom_ - box_top_), stride_);
  lasts_.assign(static_cast<std::size_t>(box_bottom_ - box_top_), -1);
  levels_.resize(static_cast<std::size_t>(stride_) + kLanes);
  for (const Ring& ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) Edge(ring[i], ring[(i + 1) % ring.size()]);
  }
  return true;
}

// Each row that the edge crosses gains, in each pixel, the part of the pixel's height that the edge crosses it by,
// times the part of its width to the right of the edge there; the pixels further right gain the rest, which the sum
// along the row carries on to them. An edge that goes up counts the other way round.
void AreaFill::Edge(Vec2 from, Vec2 to) {
  // So far out, a point stands as well where it is held, and what is worked out from it stays a number.
  const auto held = [](Vec2 point) {
    return Vec2{std::clamp(point.x, -kFarthest, kFarthest), std::clamp(point.y, -kFarthest, kFarthest)};
  };
  from = held(from);
  to = held(to);
  if (from.y == to.y) return;
  float direction = 1;
  if (from.y > to.y) {
    std::swap(from, to);
    direction = -1;
  }
  const double top = std::max<double>(from.y, box_top_);
  const double bottom = std::min<double>(to.y, box_bottom_);
  if (top >= bottom) return;
  const double across = (to.x - from.x) / (to.y - from.y);
  // An edge so near to flat that it runs endlessly across sweeps no area that shows.
  if (!std::isfinite(across)) return;
  // Left of the box, an edge lays all of its area in the box's first pixel, and right of it, in the spare one past it.
  const double low = box_left_;
  const double high = box_right_ + 0.999;
  double x = from.x + (top - from.y) * across;
  for (int y = static_cast<int>(std::floor(top)); y < bottom; ++y) {
    const double row_top = std::max<double>(y, top);
    const double row_bottom = std::min<double>(y + 1, bottom);
    const double next = x + (row_bottom - row_top) * across;
    const float height = static_cast<float>(row_bottom - row_top) * direction;
    float* const areas = areas_.data() + static_cast<std::ptrdiff_t>(y - box_top_) * stride_ - box_left_;
    const double x0 = std::clamp(std::min(x, next), low, high);
    const double x1 = std::clamp(std::max(x, next), low, high);
    const int first = static_cast<int>(x0);
    const int last = static_cast<int>(std::ceil(x1));
    int& row_first = firsts_[y - box_top_];
    int& row_last = lasts_[y - box_top_];
    row_first = std::min(row_first, first - box_left_);
    row_last = std::max(row_last, std::max(last, first + 1) - box_left_);
    if (last <= first + 1) {
      // Within one pixel: the part to the right of the edge's middle.
      const float middle = static_cast<float>((x0 + x1) / 2 - first);
      areas[first] += height * (1 - middle);
      areas[first + 1] += height * middle;
    } else {
      // Across several: the edge's area grows along it as a triangle, then stands full.
      const double slope = 1 / (x1 - x0);
      const double first_part = x0 - first;
      const double first_area = 0.5 * slope * (1 - first_part) * (1 - first_part);
      const double last_part = x1 - (last - 1);
      const double last_area = 0.5 * slope * last_part * last_part;
      areas[first] += height * static_cast<float>(first_area);
      if (last == first + 2) {
        areas[first + 1] += height * static_cast<float>(1 - first_area - last_area);
      } else {
        const double second_area = slope * (1.5 - first_part);
        areas[first + 1] += height * static_cast<float>(second_area - first_area);
        const float step = height * static_cast<float>(slope);
        for (int i = first + 2; i < last - 1; ++i) areas[i] += step;
        const double before_last = second_area + (last - first - 3) * slope;
        areas[last - 1] += height * static_cast<float>(1 - before_last - last_area);
      }
      areas[last] += height * static_cast<float>(last_area);
    }
    x = next;
  }
}

// Four lanes at a time: each lane gains the areas of those before it, and then the sum of all the rows' cells before.
template <FillRule rule>
CoveredRow AreaFill::Sum(int y) {
  const int first = firsts_[y - box_top_];
  const int last = lasts_[y - box_top_];
  if (first > last) return {y, 0, 0, nullptr};
  float* const areas = areas_.data() + static_cast<std::ptrdiff_t>(y - box_top_) * stride_;
  Lanes carry{};
  for (int i = first; i <= last; i += kLanes) {
    Lanes sums;
    std::memcpy(&sums, areas + i, sizeof sums);
    std::memset(areas + i, 0, sizeof sums);
    sums += __builtin_shufflevector(Lanes{}, sums, 0, 4, 5, 6);
    sums += __builtin_shufflevector(Lanes{}, sums, 0, 1, 4, 5);
    sums += carry;
    carry = __builtin_shufflevector(sums, sums, 3, 3, 3, 3);
    Lanes cover = sums < 0 ? -sums : sums;
    if constexpr (rule == FillRule::kEvenOdd) {
      // Folded: covered once is covered, twice is not.
      const Lanes folded = cover - 2 * __builtin_convertvector(__builtin_convertvector(cover * 0.5F, Whole), Lanes);
      cover = folded > 1 ? 2 - folded : folded;
    }
    cover = cover > 1 ? Lanes{1, 1, 1, 1} : cover;
    const Whole levels = __builtin_convertvector(cover * 255 + 0.5F, Whole);
    for (int lane = 0; lane < kLanes; ++lane) levels_[i + lane] = static_cast<std::uint8_t>(levels[lane]);
  }
  // The spare cell past the box's right side is summed and cleared, but no pixel of the picture.
  const int drawn = std::min(last, box_right_ - box_left_ - 1) - first + 1;
  return {y, box_left_ + first, std::max(0, drawn), levels_.data() + first};
}

template CoveredRow AreaFill::Sum<FillRule::kNonZero>(int y);
template CoveredRow AreaFill::Sum<FillRule::kEvenOdd>(int y);

}  // namespace curio::desktop::vector
