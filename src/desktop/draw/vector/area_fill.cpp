#include "desktop/draw/vector/area_fill.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "desktop/draw/vector/nearly_sorted.h"

namespace curio::desktop::vector {
namespace {

using Lanes = float __attribute__((vector_size(16)));
using Whole = std::int32_t __attribute__((vector_size(16)));

// Farther across than any picture reaches by far, in pixels: what is worked out from places and slopes held within it
// stays a number.
constexpr double kFarthest = 1e300;

// How far from `from` towards `to` the point of y `y` lies on the straight line through them, from 0 to 1: halved
// first, so that points as far apart as numbers go still give a share.
double ShareOfWay(double from, double to, double at) {
  const double way = to / 2 - from / 2;
  return way != 0 ? std::clamp((at / 2 - from / 2) / way, 0.0, 1.0) : 0;
}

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
  edges_.clear();
  levels_at_.clear();
  for (const Ring& ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) AddEdge(ring[i], ring[(i + 1) % ring.size()]);
  }
  tops_.clear();
  for (std::size_t i = 0; i < edges_.size(); ++i) tops_.push_back({edges_[i].top, i});
  std::ranges::sort(tops_, {}, &Top::top);
  std::ranges::sort(levels_at_, {}, &Level::y);
  next_ = 0;
  next_level_ = 0;
  active_.clear();
  // The areas stay cleared between rows and shapes.
  const std::size_t cells = static_cast<std::size_t>(box_right_ - box_left_) + 2 + 2 * kLanes;
  if (areas_.size() < cells) areas_.resize(cells, 0.0F);
  levels_.resize(cells);
  return true;
}

// An edge is kept as the part of it within the box's rows, cut where it leaves them: however far its ends lie, it
// keeps its direction. A level edge covers nothing, but joins the edges at its ends, within a row, across its span.
void AreaFill::AddEdge(Vec2 from, Vec2 to) {
  if (from.y == to.y) {
    if (from.y > box_top_ && from.y < box_bottom_ && from.x != to.x) {
      levels_at_.push_back({from.y, std::clamp(std::min(from.x, to.x), -kFarthest, kFarthest),
                            std::clamp(std::max(from.x, to.x), -kFarthest, kFarthest)});
    }
    return;
  }
  const bool from_below = from.y > to.y;
  if (from_below) std::swap(from, to);
  const double top = std::max<double>(from.y, box_top_);
  const double bottom = std::min<double>(to.y, box_bottom_);
  if (!(top < bottom)) return;
  const auto x_at = [&](double y) {
    return std::clamp(std::lerp(from.x, to.x, ShareOfWay(from.y, to.y, y)), -kFarthest, kFarthest);
  };
  const double x_top = top == from.y ? std::clamp(from.x, -kFarthest, kFarthest) : x_at(top);
  const double x_bottom = bottom == to.y ? std::clamp(to.x, -kFarthest, kFarthest) : x_at(bottom);
  const double slope = std::clamp((x_bottom - x_top) / (bottom - top), -kFarthest, kFarthest);
  edges_.push_back({top, bottom, x_top, x_bottom, slope, from_below ? -1 : 1, false, 0, 0, 0, 0});
}

// The row's edges, in order across it, gathered into groups with the level edges that join them.
CoveredRow AreaFill::Row(int y, FillRule rule) {
  const double row_top = y;
  const double row_bottom = y + 1.0;
  while (next_ < tops_.size() && tops_[next_].top < row_bottom) active_.push_back(tops_[next_++].edge);
  // The edges that have ended go, and each of the rest is placed across the row, by which they are kept in order.
  std::size_t kept = 0;
  for (const std::size_t at : active_) {
    Edge& edge = edges_[at];
    if (edge.bottom <= row_top) continue;
    edge.whole = edge.top <= row_top && edge.bottom >= row_bottom;
    edge.x_row_top = edge.At(row_top);
    edge.x_row_bottom = edge.At(row_bottom);
    edge.left = std::min(edge.x_row_top, edge.x_row_bottom);
    edge.right = std::max(edge.x_row_top, edge.x_row_bottom);
    active_[kept++] = at;
  }
  active_.resize(kept);
  SortNearlySorted(active_, [this](std::size_t at) { return edges_[at].left; });
  // The level edges within the row, by where they begin.
  while (next_level_ < levels_at_.size() && levels_at_[next_level_].y <= row_top) ++next_level_;
  row_levels_.clear();
  for (std::size_t i = next_level_; i < levels_at_.size() && levels_at_[i].y < row_bottom; ++i) {
    row_levels_.push_back(levels_at_[i]);
  }
  SortNearlySorted(row_levels_, [](const Level& level) { return level.left; });
  first_ = static_cast<int>(areas_.size());
  last_ = -1;
  work_left_ = MostRowWork(static_cast<long long>(active_.size()));
  int winding = 0;
  std::size_t level = 0;
  const auto near = [](double x, double reach) { return x <= reach + 1e-9 * (1 + std::abs(reach)); };
  for (std::size_t i = 0; i < active_.size();) {
    const Edge& edge = edges_[active_[i]];
    std::size_t end = i + 1;
    double reach = edge.right;
    // Level edges wholly before the group join nothing that lays area.
    while (level < row_levels_.size() && row_levels_[level].right < edge.left) ++level;
    bool joined = false;
    for (bool grew = true; grew;) {
      grew = false;
      for (; end < active_.size() && near(edges_[active_[end]].left, reach); ++end, grew = true) {
        reach = std::max(reach, edges_[active_[end]].right);
      }
      for (; level < row_levels_.size() && near(row_levels_[level].left, reach); ++level, grew = joined = true) {
        reach = std::max(reach, row_levels_[level].right);
      }
    }
    if (end == i + 1 && edge.whole && !joined) {
      const bool was = rule == FillRule::kNonZero ? winding != 0 : (winding & 1) != 0;
      winding += edge.direction;
      const bool is = rule == FillRule::kNonZero ? winding != 0 : (winding & 1) != 0;
      if (is != was) Lay(edge.x_row_top, edge.x_row_bottom, was ? -1.0 : 1.0);
    } else {
      group_.clear();
      for (std::size_t k = i; k < end; ++k) group_.push_back(edges_[active_[k]]);
      winding = Group(row_top, row_bottom, rule, winding, reach);
    }
    i = end;
  }
  return Sum(y);
}

int AreaFill::Group(double row_top, double row_bottom, FillRule rule, int winding, double right) {
  const auto inside = [rule](int w) { return rule == FillRule::kNonZero ? w != 0 : (w & 1) != 0; };
  // Each one's transition from the winding `from` to the next, as the height of the area that it lays.
  const auto lay = [&](const Edge& edge, int from) {
    const bool was = inside(from);
    const double height = std::min(edge.bottom, row_bottom) - std::max(edge.top, row_top);
    if (inside(from + edge.direction) != was) Lay(edge.x_row_top, edge.x_row_bottom, was ? -height : height);
  };
  // Most groups are the edges of a ring on either side of a corner within the row. One after another down the row,
  // going the same way, they never meet another, so that each lays its area as a lone edge would.
  if (!std::ranges::is_sorted(group_, {}, &Edge::top)) std::ranges::sort(group_, {}, &Edge::top);
  bool chain = true;
  for (std::size_t i = 1; i < group_.size() && chain; ++i) {
    chain = group_[i].direction == group_[0].direction && group_[i].top >= group_[i - 1].bottom;
  }
  if (chain) {
    for (const Edge& edge : group_) lay(edge, winding);
    return winding + group_[0].direction;
  }
  // Two that go opposite ways from one corner, or to one, and run no further apart than the row: the winding between
  // them is that of the one on the left.
  if (group_.size() == 2 && group_[0].direction != group_[1].direction) {
    const Edge& a = group_[0];
    const Edge& b = group_[1];
    const bool from_one = a.top == b.top && a.x_top == b.x_top && a.bottom >= row_bottom && b.bottom >= row_bottom;
    const bool to_one = a.bottom == b.bottom && a.x_bottom == b.x_bottom && a.top <= row_top && b.top <= row_top;
    if (from_one || to_one) {
      const bool a_left = from_one ? a.x_row_bottom < b.x_row_bottom : a.x_row_top < b.x_row_top;
      const Edge& left = a_left ? a : b;
      const Edge& right_one = a_left ? b : a;
      lay(left, winding);
      lay(right_one, winding + left.direction);
      return winding;
    }
  }
  // The winding past the group, the same at every height of the row.
  double net = 0;
  cuts_.assign({row_top, row_bottom});
  for (const Edge& edge : group_) {
    const double top = std::max(edge.top, row_top);
    const double bottom = std::min(edge.bottom, row_bottom);
    net += (bottom - top) * edge.direction;
    if (edge.top > row_top) cuts_.push_back(edge.top);
    if (edge.bottom < row_bottom) cuts_.push_back(edge.bottom);
  }
  const int after = winding + static_cast<int>(std::lround(net));
  std::ranges::sort(cuts_);
  cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
  const auto work = static_cast<long long>(group_.size()) * static_cast<long long>(cuts_.size() - 1);
  if (work <= work_left_) {
    work_left_ -= work;
    for (std::size_t i = 0; i + 1 < cuts_.size(); ++i) Stretch(cuts_[i], cuts_[i + 1], rule, winding);
    return after;
  }
  // Too costly to wind: each edge lays what it sweeps, counted from the cover before the group, and the cover after
  // it is set right past its right end.
  const double before = inside(winding) ? 1 : 0;
  for (const Edge& edge : group_) {
    const double top = std::max(edge.top, row_top);
    const double bottom = std::min(edge.bottom, row_bottom);
    Lay(edge.At(top), edge.At(bottom), (bottom - top) * edge.direction);
  }
  Lay(right, right, (inside(after) ? 1 : 0) - before - (after - winding));
  return after;
}

// Between its cuts every edge of the stretch runs from its top to its bottom. Where two cross within it, as the first
// pair found out of order at its top or its bottom does, it is cut again where they meet, while the row's work allows.
void AreaFill::Stretch(double top, double bottom, FillRule rule, int winding) {
  double meet = 0;
  Cross(top, bottom);
  if (!Crossed(top, bottom, meet)) return Wind(top, bottom, rule, winding);
  // Cut, and cut again, as the stretches that it is cut into cross within themselves.
  stretches_.assign({{meet, bottom}, {top, meet}});
  while (!stretches_.empty()) {
    const auto [upper, lower] = stretches_.back();
    stretches_.pop_back();
    Cross(upper, lower);
    if (Crossed(upper, lower, meet)) {
      stretches_.push_back({meet, lower});
      stretches_.push_back({upper, meet});
    } else {
      Wind(upper, lower, rule, winding);
    }
  }
}

void AreaFill::Cross(double top, double bottom) {
  crossings_.clear();
  for (const Edge& edge : group_) {
    if (edge.top <= top && edge.bottom >= bottom) crossings_.push_back({edge.At(top), edge.At(bottom), edge.direction});
  }
}

bool AreaFill::Crossed(double top, double bottom, double& meet) {
  SortNearlySorted(crossings_, [](const Crossing& c) { return c.x_top + c.x_bottom; });
  // Out of order by more than rounding.
  const auto apart = [](double a, double b) { return a > b && a - b > 1e-9 * (1 + std::abs(a) + std::abs(b)); };
  auto crossed = crossings_.end();
  for (std::size_t i = 1; i < crossings_.size(); ++i) {
    const Crossing& a = crossings_[i - 1];
    const Crossing& b = crossings_[i];
    if ((a.x_top > b.x_top || a.x_bottom > b.x_bottom) && (apart(a.x_top, b.x_top) || apart(a.x_bottom, b.x_bottom))) {
      crossed = crossings_.begin() + static_cast<std::ptrdiff_t>(i - 1);
      break;
    }
  }
  if (crossed == crossings_.end() || work_left_ <= 0) return false;
  // They cross at the share of the stretch where their distance apart, which changes evenly, is none.
  const double at_top = crossed->x_top - (crossed + 1)->x_top;
  const double at_bottom = crossed->x_bottom - (crossed + 1)->x_bottom;
  meet = top + (bottom - top) * (at_top / (at_top - at_bottom));
  if (!(meet > top && meet < bottom)) return false;
  work_left_ -= static_cast<long long>(group_.size());
  return true;
}

// Only the edges where the inside begins or ends lay their area, the one adding and the other taking away.
void AreaFill::Wind(double top, double bottom, FillRule rule, int winding) {
  for (const Crossing& crossing : crossings_) {
    const bool was = rule == FillRule::kNonZero ? winding != 0 : (winding & 1) != 0;
    winding += crossing.direction;
    const bool is = rule == FillRule::kNonZero ? winding != 0 : (winding & 1) != 0;
    if (is != was) Lay(crossing.x_top, crossing.x_bottom, was ? top - bottom : bottom - top);
  }
}

// Left of the box, a piece lays all of its area in the box's first pixel, which the sum along the row carries to the
// rest; right of it, in the spare cell past its right side, which shows nowhere but ends the row's span there.
void AreaFill::Lay(double x0, double x1, double height) {
  if (x0 > x1) std::swap(x0, x1);
  const double low = box_left_;
  const double high = box_right_;
  if (x0 >= high) return LaySpan(high, high, static_cast<float>(height));
  if (x1 <= low) return LaySpan(low, low, static_cast<float>(height));
  if (x0 < low) {
    const double left = height * ShareOfWay(x0, x1, low);
    LaySpan(low, low, static_cast<float>(left));
    height -= left;
    x0 = low;
  }
  if (x1 > high) {
    const double within = height * ShareOfWay(x0, x1, high);
    LaySpan(high, high, static_cast<float>(height - within));
    height = within;
    x1 = high;
  }
  LaySpan(x0, x1, static_cast<float>(height));
}

// Each pixel that the piece crosses gains its height times the part of the pixel's width to the right of it there;
// the pixels further right gain the rest, which the sum along the row carries on to them. Its ends lie in the box.
void AreaFill::LaySpan(double x0, double x1, float height) {
  float* const areas = areas_.data();
  const int first = static_cast<int>(x0);
  const int last = static_cast<int>(x1) + (static_cast<int>(x1) < x1 ? 1 : 0);
  const int cell = first - box_left_;
  first_ = std::min(first_, cell);
  last_ = std::max(last_, std::max(last, first + 1) - box_left_);
  if (last <= first + 1) {
    // Within one pixel: the part to the right of the piece's middle.
    const float middle = static_cast<float>((x0 + x1) / 2 - first);
    areas[cell] += height * (1 - middle);
    areas[cell + 1] += height * middle;
    return;
  }
  // Across several: the piece's area grows along it as a triangle, then stands full.
  const double slope = 1 / (x1 - x0);
  const double first_part = x0 - first;
  const double first_area = 0.5 * slope * (1 - first_part) * (1 - first_part);
  const double last_part = x1 - (last - 1);
  const double last_area = 0.5 * slope * last_part * last_part;
  const int end = last - box_left_;
  areas[cell] += height * static_cast<float>(first_area);
  if (last == first + 2) {
    areas[cell + 1] += height * static_cast<float>(1 - first_area - last_area);
  } else {
    const double second_area = slope * (1.5 - first_part);
    areas[cell + 1] += height * static_cast<float>(second_area - first_area);
    const float step = height * static_cast<float>(slope);
    for (int i = cell + 2; i < end - 1; ++i) areas[i] += step;
    const double before_last = second_area + (last - first - 3) * slope;
    areas[end - 1] += height * static_cast<float>(1 - before_last - last_area);
  }
  areas[end] += height * static_cast<float>(last_area);
}

namespace {

// The levels of four sums of areas: within rounding of 0 to 1, but for a group laid as its edges sweep it; what is no
// number comes out as none.
std::uint32_t LevelsOf(Lanes sums) {
  const Lanes cover = std::bit_cast<Lanes>(std::bit_cast<Whole>(sums) & 0x7fffffff);
#ifdef __SSE2__
  const __m128i whole = _mm_cvttps_epi32(_mm_min_ps(Lanes{1, 1, 1, 1}, cover) * 255 + 0.5F);
  const __m128i halves = _mm_packs_epi32(whole, whole);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(halves, halves)));
#else
  const Whole levels = __builtin_convertvector((cover > 1 ? Lanes{1, 1, 1, 1} : cover) * 255 + 0.5F, Whole);
  return std::bit_cast<std::uint32_t>(__builtin_convertvector(levels, std::uint8_t __attribute__((vector_size(4)))));
#endif
}

}  // namespace

// Four lanes at a time: each lane gains the areas of those before it, and then the sum of all the row's cells before.
// Four cells that gain nothing, as within a shape, are each that sum, at the level of the last before them.
CoveredRow AreaFill::Sum(int y) {
  const int first = first_;
  const int last = last_;
  if (first > last) return {y, 0, 0, nullptr};
  float* const areas = areas_.data();
  Lanes carry{};
  std::uint32_t carried = 0;
  for (int i = first; i <= last; i += kLanes) {
    std::array<std::uint64_t, 2> bits;
    std::memcpy(bits.data(), areas + i, sizeof bits);
    std::uint32_t levels = carried;
    if ((bits[0] | bits[1]) != 0) {
      auto sums = std::bit_cast<Lanes>(bits);
      std::memset(areas + i, 0, sizeof sums);
      sums += __builtin_shufflevector(Lanes{}, sums, 0, 4, 5, 6);
      sums += __builtin_shufflevector(Lanes{}, sums, 0, 1, 4, 5);
      sums += carry;
      carry = __builtin_shufflevector(sums, sums, 3, 3, 3, 3);
      levels = LevelsOf(sums);
      carried = (std::endian::native == std::endian::little ? levels >> 24 : levels & 0xff) * 0x01010101U;
    }
    std::memcpy(levels_.data() + i, &levels, sizeof levels);
  }
  // The spare cell past the box's right side is summed and cleared, but no pixel of the picture.
  const int drawn = std::min(last, box_right_ - box_left_ - 1) - first + 1;
  return {y, box_left_ + first, std::max(0, drawn), levels_.data() + first};
}

}  // namespace curio::desktop::vector
