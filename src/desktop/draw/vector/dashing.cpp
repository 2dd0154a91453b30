#include "desktop/draw/vector/dashing.h"

#include <algorithm>
#include <cmath>

namespace curio::desktop::vector {

void Distinct(std::span<const Vec2> points, bool closed, double same, std::vector<Vec2>& out) {
  const auto near = [same](Vec2 a, Vec2 b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) <= same * same;
  };
  out.clear();
  for (Vec2 point : points) {
    if (out.empty() || !near(out.back(), point)) out.push_back(point);
  }
  while (closed && out.size() > 1 && near(out.back(), out.front())) out.pop_back();
}

void Distinct(std::span<const Vec2> points, std::span<const double> along, bool closed, double same,
              std::vector<Vec2>& out, std::vector<double>& out_along) {
  const auto near = [same](Vec2 a, Vec2 b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) <= same * same;
  };
  out.clear();
  out_along.clear();
  // The length since the last point kept.
  double since = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) since += i - 1 < along.size() ? along[i - 1] : 0;
    if (!out.empty() && near(out.back(), points[i])) continue;
    if (!out.empty()) out_along.push_back(since);
    out.push_back(points[i]);
    since = 0;
  }
  if (!closed) {
    if (!out_along.empty()) out_along.back() += since;
    return;
  }
  since += points.size() - 1 < along.size() ? along[points.size() - 1] : 0;
  while (out.size() > 1 && near(out.back(), out.front())) {
    out.pop_back();
    since += out_along.back();
    out_along.pop_back();
  }
  out_along.push_back(since);
}

Dashes::Dashes(std::span<const double> pattern, double total, double offset, double same,
               const std::optional<Band>& seen, const Transform& to_pixels)
    : pattern_(pattern), total_(total), offset_(offset), same_(same), seen_(seen), to_pixels_(to_pixels) {}

void Dashes::Lay(const Line& line, const LayDash& lay) {
  lay_ = &lay;
  const bool along = !line.along.empty();
  if (along) {
    Distinct(line.points, line.along, line.closed, same_, path_, along_);
  } else {
    Distinct(line.points, line.closed, same_, path_);
  }
  if (path_.size() < 2) return lay(path_, {1, 0});
  size_t segments = path_.size() - (line.closed ? 0 : 1);
  double into = std::fmod(offset_, total_);
  if (into < 0) into += total_;
  index_ = 0;
  while (index_ + 1 < pattern_.size() && into > pattern_[index_]) into -= pattern_[index_++];
  left_ = std::max(pattern_[index_] - into, 0.0);
  on_ = index_ % 2 == 0;
  piece_.assign(on_ ? 1 : 0, path_.front());
  piece_seen_ = !seen_;
  for (size_t i = 0; i < segments; ++i) {
    Vec2 from = path_[i];
    Vec2 to = path_[(i + 1) % path_.size()];
    double span = along ? along_[i] : Distance(from, to);
    if (dashes_ >= kMostDashes) {
      // Solid from here on.
      if (piece_.empty()) piece_.push_back(from);
      piece_.push_back(to);
      on_ = piece_seen_ = true;
      continue;
    }
    const auto [begin, end] = SeenPart(from, to);
    if (!(begin < end) || !std::isfinite(span)) {
      Skip(span, to);
      continue;
    }
    if (begin > 0) Skip(span * begin, from + (to - from) * begin);
    Walk(from, to, span, span * begin, end == 1 ? span : span * end);
    if (end < 1) Skip(span * (1 - end), to);
  }
  if (on_ && piece_seen_) lay(piece_, path_[segments % path_.size()] - path_[segments - 1]);
}

// Lays the dashes from `at` to `stop` along the segment from `from` to `to`, `span` long.
void Dashes::Walk(Vec2 from, Vec2 to, double span, double at, double stop) {
  while (stop - at > left_ && dashes_ < kMostDashes) {
    at += left_;
    Vec2 point = from + (to - from) * (at / span);
    piece_.push_back(point);
    if (on_) {
      (*lay_)(piece_, to - from);
      ++dashes_;
    }
    piece_.assign(1, point);
    on_ = !on_;
    index_ = (index_ + 1) % pattern_.size();
    left_ = pattern_[index_];
  }
  piece_seen_ = true;
  if (dashes_ >= kMostDashes && !on_) {
    // Solid from here on.
    piece_.assign(1, from + (to - from) * (at / span));
    on_ = true;
  }
  left_ -= stop - at;
  if (on_) piece_.push_back(stop == span ? to : from + (to - from) * (stop / span));
}

// Moves the pattern on by `length` of the line, unseen, which ends at `end`.
void Dashes::Skip(double length, Vec2 end) {
  const bool was_on = on_;
  if (length < left_) {
    left_ -= length;
  } else {
    length -= left_;
    index_ = (index_ + 1) % pattern_.size();
    // Whole rounds of the pattern change nothing, and the rest ends within one more.
    length = std::fmod(length, total_);
    while (length >= pattern_[index_] && length > 0) {
      length -= pattern_[index_];
      index_ = (index_ + 1) % pattern_.size();
    }
    left_ = pattern_[index_] - length;
    on_ = index_ % 2 == 0;
  }
  if (was_on) piece_.push_back(end);
  if (was_on && !on_) {
    // A dash that is nowhere seen is not laid.
    if (piece_seen_) (*lay_)(piece_, {1, 0});
    piece_.clear();
  }
  if (!was_on && on_) {
    piece_.assign(1, end);
    piece_seen_ = false;
  }
}

// The shares of the segment from `from` to `to`, from and to, that lie within the band that may be seen: all of it
// where there is none given, and none, begin past end, where it lies wholly outside.
std::pair<double, double> Dashes::SeenPart(Vec2 from, Vec2 to) const {
  if (!seen_) return {0, 1};
  const Vec2 a = to_pixels_.Apply(from);
  const Vec2 way = to_pixels_.Apply(to) - a;
  // A segment beyond all numbers is seen nowhere.
  if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(way.x) && std::isfinite(way.y))) return {1, 0};
  double begin = 0;
  double end = 1;
  // Each side of the band in turn keeps the part of the segment within it, as far along it as `room` over
  // `towards`.
  const auto clip = [&](double towards, double room) {
    if (towards == 0) {
      if (!(room >= 0)) begin = 2;
    } else if (towards < 0) {
      begin = std::max(begin, room / towards);
    } else {
      end = std::min(end, room / towards);
    }
  };
  clip(-way.x, a.x);
  clip(way.x, seen_->width - a.x);
  clip(-way.y, a.y - seen_->top);
  clip(way.y, seen_->bottom - a.y);
  if (!(begin <= end)) return {1, 0};
  return {begin, end};
}

}  // namespace curio::desktop::vector
