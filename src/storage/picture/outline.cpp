#include "storage/picture/outline.h"

#include <algorithm>
#include <cmath>

#include "storage/picture/bounds.h"

namespace curio::storage::picture {
namespace {

// The rows are taken in so many fews at most, and at least two rows a few: enough to follow a shape's sides, few
// enough that a shape's measure takes time with its pieces, not with the picture's size.
constexpr double kMostFews = 512;
constexpr double kLeastRowsInAFew = 2;

// The angle between two directions, from 0 to a half turn; 0 if either is none.
double Turn(Vec2 from, Vec2 to) {
  const double lengths = std::hypot(from.x, from.y) * std::hypot(to.x, to.y);
  if (!(lengths > 0) || !std::isfinite(lengths)) return 0;
  return std::acos(std::clamp((from.x * to.x + from.y * to.y) / lengths, -1.0, 1.0));
}

bool Finite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

Spans::Spans(double width, double height)
    : width_(std::max(1.0, width)),
      height_(std::max(1.0, height)),
      rows_(std::max(kLeastRowsInAFew, height_ / kMostFews)) {
  const auto fews = static_cast<std::size_t>(std::ceil(height_ / rows_));
  left_.assign(fews, HUGE_VAL);
  right_.assign(fews, -HUGE_VAL);
  top_.assign(fews, HUGE_VAL);
  bottom_.assign(fews, -HUGE_VAL);
  crossed_.assign(fews, 0);
  swept_.assign(fews, 0);
  covered_.assign(fews, 0);
}

void Spans::Reach(std::size_t few, double left, double right, double top, double bottom, double edges, double swept,
                  double covered) {
  if (few >= left_.size()) return;
  crossed_[few] += edges * (bottom - top);
  covered_[few] += std::isfinite(covered) ? covered : HUGE_VAL;
  swept_[few] += std::isfinite(swept) ? std::min(swept, edges * width_) : edges * width_;
  if (!(left_[few] <= right_[few])) reached_.push_back(few);
  // Left of the picture, an edge lays its area in the first pixel, and right of it in the spare one past its last.
  left_[few] = std::min(left_[few], std::isfinite(left) ? std::clamp(left, 0.0, width_) : 0.0);
  right_[few] = std::max(right_[few], std::isfinite(right) ? std::clamp(right, 0.0, width_) : width_);
  top_[few] = std::min(top_[few], top);
  bottom_[few] = std::max(bottom_[few], bottom);
}

void Spans::Edge(Vec2 from, Vec2 to) {
  if (!Finite(from) || !Finite(to) || from.y == to.y) return;
  if (from.y > to.y) std::swap(from, to);
  const double top = std::max(from.y, 0.0);
  const double bottom = std::min(to.y, height_);
  if (!(top < bottom)) return;
  const double across = (to.x - from.x) / (to.y - from.y);
  const auto x = [&](double y) { return from.x + (y - from.y) * across; };
  for (auto few = static_cast<std::size_t>(top / rows_); few < left_.size() && few * rows_ < bottom; ++few) {
    const double y0 = std::max(top, few * rows_);
    const double y1 = std::min(bottom, (few + 1) * rows_);
    const double x0 = x(y0);
    const double x1 = x(y1);
    Reach(few, std::min(x0, x1), std::max(x0, x1), y0, y1, 1, std::abs(x1 - x0));
  }
}

void Spans::Thick(Vec2 from, Vec2 to, double half, double ends) {
  if (!Finite(from) || !Finite(to) || !std::isfinite(half)) return;
  if (from.y > to.y) std::swap(from, to);
  const double top = std::max(from.y - half, 0.0);
  const double bottom = std::min(to.y + half, height_);
  if (!(top < bottom)) return;
  const double down = to.y - from.y;
  // Where along the line the row `y` stands, from 0 to 1.
  const auto along = [&](double y) { return down > 0 ? std::clamp((y - from.y) / down, 0.0, 1.0) : 0.0; };
  for (auto few = static_cast<std::size_t>(top / rows_); few < left_.size() && few * rows_ < bottom; ++few) {
    const double y0 = std::max(top, few * rows_);
    const double y1 = std::min(bottom, (few + 1) * rows_);
    // The line's points within half the width of the few's rows, and half the width round them.
    const double t0 = down > 0 ? along(y0 - half) : 0;
    const double t1 = down > 0 ? along(y1 + half) : 1;
    const double x0 = from.x + (to.x - from.x) * t0;
    const double x1 = from.x + (to.x - from.x) * t1;
    // Its two sides cross each row, running across as the line does, and the ends of its dashes cross as many rows
    // as it is wide, each.
    const double side = down > 0 ? std::abs(to.x - from.x) * std::min(1.0, (y1 - y0) / down) : std::abs(to.x - from.x);
    Reach(few, std::min(x0, x1) - half, std::max(x0, x1) + half, y0, y1, 2 + ends * 2 * half / (bottom - top), 2 * side,
          2 * half * (y1 - y0));
  }
}

Spans::Spanned Spans::Take() {
  Spanned spanned;
  for (const std::size_t few : reached_) {
    const double columns = std::ceil(right_[few]) - std::floor(left_[few]) + 1;
    const double rows = std::max(1.0, std::ceil(bottom_[few]) - std::floor(top_[few]));
    spanned.pixels += columns * rows;
    spanned.rows += rows;
    // Edges that meet one another in a row have the winding between them worked out together, at most so much for
    // each: where more than two for each of its pixels cross it, each meets the rest; and where they run across it,
    // each meets as many beside it as the edges' runs across the row cover its span.
    const double edges = crossed_[few] / rows;
    const double most = kMostMeetings * edges + kLeastMeetings;
    const double met = std::min(edges * std::max(0.0, edges - 2 * columns), most);
    spanned.met += rows * met;
    spanned.beside += rows * std::min(crossed_[few] > 0 ? edges * swept_[few] / rows / columns : 0, most - met);
    // Between edges that stand apart along a row lie runs of whole and of clear pixels, each laid at once: one for
    // each edge past the row's first two where they stand three pixels apart or more on the average, none where they
    // stand within a pixel of one another; and where a stroke's pieces lie over one another, only as many as the
    // row's span has room for beside one another, as the sides within what they cover end no run.
    const double apart = edges > 0 ? columns / edges : 0;
    const double beside_one_another = covered_[few] > columns * rows ? columns * rows / covered_[few] : 1;
    spanned.runs += rows * std::max(0.0, edges - 2) * std::clamp((apart - 1) / 2, 0.0, 1.0) * beside_one_another;
    crossed_[few] = 0;
    swept_[few] = 0;
    covered_[few] = 0;
    left_[few] = top_[few] = HUGE_VAL;
    right_[few] = bottom_[few] = -HUGE_VAL;
  }
  reached_.clear();
  return spanned;
}

Outline::Outline(Size pixels, Spans* fill, Spans* stroke, double half_stroke, double dash_period, double dashes)
    : pixels_(pixels),
      fill_(fill),
      stroke_(stroke),
      half_stroke_(half_stroke),
      dash_period_(dash_period),
      dash_ends_(dash_period > 0 ? 2 * dashes / dash_period : 0) {}

void Outline::Begin(Vec2 point) {
  Finish();
  at_ = start_ = point;
  open_ = true;
  ++parts_;
  heading_ = first_heading_ = {};
  Cover(point);
}

void Outline::Close() {
  if (!open_) return;
  Line(start_);
  Join(first_heading_);
  ++closed_;
  Finish();
}

void Outline::Finish() {
  // A fill closes an open part by itself, along a line that no stroke draws.
  if (open_ && fill_ != nullptr) {
    fill_->Edge(at_, start_);
    Cross(at_, start_);
  }
  open_ = false;
  if (dash_period_ > 0) dash_rounds_ += part_length_ / dash_period_;
  part_length_ = 0;
}

void Outline::Piece(const std::vector<Vec2>& through, Vec2 to, double pieces) {
  pieces_ += pieces;
  for (const Vec2 point : through) Line(point);
  Line(to);
}

void Outline::Cross(Vec2 from, Vec2 to) {
  const double top = std::max(std::min(from.y, to.y), 0.0);
  const double bottom = std::min(std::max(from.y, to.y), pixels_.h);
  if (!(top < bottom)) return;
  const double down = std::abs(to.y - from.y);
  rows_ += bottom - top;
  across_ += std::min(std::abs(to.x - from.x) * ((bottom - top) / down), pixels_.w);
}

void Outline::Line(Vec2 to) {
  const Vec2 heading = to - at_;
  if (heading.x == 0 && heading.y == 0) return;
  if (!Finite(to) || !Finite(at_)) {
    at_ = to;
    return;
  }
  Cross(at_, to);
  const double length = std::min(std::hypot(heading.x, heading.y), 1e15);
  length_ += length;
  part_length_ += length;
  if (fill_ != nullptr) fill_->Edge(at_, to);
  if (stroke_ != nullptr) stroke_->Thick(at_, to, half_stroke_, dash_ends_ * length);
  Join(heading);
  Cover(to);
  at_ = to;
}

void Outline::Join(Vec2 heading) {
  if (heading_.x != 0 || heading_.y != 0) {
    const double turn = Turn(heading_, heading);
    turned_ += turn;
    ++joins_;
    // Only a join within the picture's rows, or half the stroke's width from them, lays its area over them.
    if (at_.y >= -half_stroke_ && at_.y <= pixels_.h + half_stroke_) {
      turned_within_ += turn;
      ++joins_within_;
    }
  } else if (first_heading_.x == 0 && first_heading_.y == 0) {
    first_heading_ = heading;
  }
  heading_ = heading;
}

void Outline::Reach(Vec2 point) {
  // A point that is no number may stand anywhere.
  if (std::isnan(point.x) || std::isnan(point.y)) {
    reach_ = {-HUGE_VAL, HUGE_VAL, -HUGE_VAL, HUGE_VAL};
    return;
  }
  reach_.left = std::min(reach_.left, point.x);
  reach_.right = std::max(reach_.right, point.x);
  reach_.top = std::min(reach_.top, point.y);
  reach_.bottom = std::max(reach_.bottom, point.y);
}

void Outline::Cover(Vec2 point) {
  left_ = std::min(left_, point.x);
  right_ = std::max(right_, point.x);
  top_ = std::min(top_, point.y);
  bottom_ = std::max(bottom_, point.y);
}

Rect Outline::box() const {
  if (!(left_ <= right_ && top_ <= bottom_)) return {};
  const double left = std::clamp(left_ - half_stroke_, 0.0, pixels_.w);
  const double right = std::clamp(right_ + half_stroke_, 0.0, pixels_.w);
  const double top = std::clamp(top_ - half_stroke_, 0.0, pixels_.h);
  const double bottom = std::clamp(bottom_ + half_stroke_, 0.0, pixels_.h);
  return {left, top, right - left, bottom - top};
}

}  // namespace curio::storage::picture
