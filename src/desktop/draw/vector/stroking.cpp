#include "desktop/draw/vector/stroking.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "desktop/draw/vector/dashing.h"
#include "desktop/draw/vector/flattening.h"

// A line's ring is the union of a rectangle along each segment, a wedge on the outer side of each corner and a cap at
// each end, every piece wound the same way. The ring walks the line's left side forward, round the end cap, its right
// side backward and round the start cap: what it adds at a corner beyond the two rectangles is the outer wedge alone,
// so the winding anywhere is the count of pieces over it, all of one sign. On the inner side of a corner the offset
// edges cross; the ring goes back through the corner itself, or, where both segments are long enough to hold it,
// through the point where the offset edges cross, which takes away one of the two counts that the rectangles lay
// over the small kite between them. A closed line is walked on its left side forward and on its right side backward
// as two rings, which together add up to the same pieces with the loop's inside left unwound.
//
// All round parts are arcs about a point of the line, turned clockwise as x runs right and y up: the pieces that
// they bound then wind the same way as the rectangles.

namespace curio::desktop::vector {
namespace {

// Points closer than this share of the flatness are one point.
constexpr double kSameShare = 1e-8;
constexpr double kMostHalfTurnSteps = 256;

double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Left(Vec2 d) { return {-d.y, d.x}; }
Vec2 Turn(Vec2 v, double cosine, double sine) { return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine}; }

class Stroker {
 public:
  // Laid in a space where no chord may stray more than `flatness` from the true edge.
  Stroker(const Stroke& stroke, Rings& rings, double flatness)
      : stroke_(stroke), radius_(stroke.width / 2), same_(flatness * kSameShare), rings_(rings) {
    // The angle of an arc whose chord strays from it by the flatness.
    arc_step_ = radius_ > flatness ? 2 * std::acos(1 - flatness / radius_) : std::numbers::pi / 2;
    // A pen far wider than any picture lays a half turn in kMostHalfTurnSteps steps, as a curve of its size is laid.
    arc_step_ = std::clamp(arc_step_, std::numbers::pi / kMostHalfTurnSteps, std::numbers::pi / 2);
    arc_step_cosine_ = std::cos(arc_step_);
    miter_room_ = stroke.miter_limit >= 1 ? 2 / (stroke.miter_limit * stroke.miter_limit) : 3;
    end_points_ = stroke.cap == Cap::kRound ? static_cast<size_t>(std::numbers::pi / arc_step_) + 2 : 2;
  }

  // Strokes the points as one line, with `along` its direction should they all be the same point.
  void Trace(std::span<const Vec2> points, bool closed, Vec2 along) {
    Distinct(points, closed, same_, points_);
    if (points_.size() == 1) return Spot(points_.front(), along);
    if (points_.empty()) return;
    size_t segments = points_.size() - (closed ? 0 : 1);
    directions_.clear();
    lengths_.clear();
    for (size_t i = 0; i < segments; ++i) {
      Vec2 step = points_[(i + 1) % points_.size()] - points_[i];
      double length = std::sqrt(Dot(step, step));
      directions_.push_back(step / length);
      lengths_.push_back(length);
    }
    if (closed) return Closed();
    Open();
  }

 private:
  void Open() {
    size_t last = directions_.size() - 1;
    Vec2 end = points_.back();
    Ring& ring = Begin(3 * points_.size() + 2 * end_points_ + 4);
    Add(points_.front() + Left(directions_.front()) * radius_);
    for (size_t i = 1; i <= last; ++i)
      Corner(points_[i], directions_[i - 1], directions_[i], lengths_[i - 1], lengths_[i]);
    Add(end + Left(directions_.back()) * radius_);
    End(end, directions_.back());
    Add(end - Left(directions_.back()) * radius_);
    for (size_t i = last; i >= 1; --i)
      Corner(points_[i], -directions_[i], -directions_[i - 1], lengths_[i], lengths_[i - 1]);
    Add(points_.front() - Left(directions_.front()) * radius_);
    End(points_.front(), -directions_.front());
    Close(ring);
  }

  void Closed() {
    size_t count = points_.size();
    Ring& left = Begin(2 * count + 4);
    for (size_t i = 0; i < count; ++i) {
      size_t before = (i + count - 1) % count;
      Corner(points_[i], directions_[before], directions_[i], lengths_[before], lengths_[i]);
    }
    Close(left);
    Ring& right = Begin(2 * count + 4);
    for (size_t i = count; i-- > 0;) {
      size_t before = (i + count - 1) % count;
      Corner(points_[i], -directions_[i], -directions_[before], lengths_[i], lengths_[before]);
    }
    Close(right);
  }

  // The corner at `at` on the left side of a line that comes in along `in` and goes out along `out`, from the end of
  // the one's offset edge to the start of the other's.
  void Corner(Vec2 at, Vec2 in, Vec2 out, double in_length, double out_length) {
    Vec2 from = Left(in) * radius_;
    Vec2 to = Left(out) * radius_;
    double cross = Cross(in, out);
    double dot = Dot(in, out);
    if (cross > 0) {
      // The inner side. The offset edges cross at the tip of the kite; both rectangles hold it while the segments
      // are as long as its reach along each, the sine of the turn or the tangent of its half, in radii.
      double reach = dot >= 0 ? cross : cross / std::max(1 + dot, 1e-300);
      if (in_length >= radius_ * reach && out_length >= radius_ * reach) return Add(at + (from + to) / (1 + dot));
      Add(at + from);
      Add(at);
      return Add(at + to);
    }
    Add(at + from);
    switch (stroke_.join) {
      case Join::kRound:
        if (dot < arc_step_cosine_) Arc(at, from, std::atan2(std::abs(cross), dot));
        break;
      case Join::kMiter:
        if (1 + dot >= miter_room_ && 1 + dot > 0) Add(at + (from + to) / (1 + dot));
        break;
      case Join::kBevel:
        break;
    }
    Add(at + to);
  }

  // The points between the left and right sides of a line's end at `at`, which it leaves along `along`.
  void End(Vec2 at, Vec2 along) {
    Vec2 side = Left(along) * radius_;
    switch (stroke_.cap) {
      case Cap::kButt:
        break;
      case Cap::kRound:
        Arc(at, side, std::numbers::pi);
        break;
      case Cap::kSquare:
        Add(at + side + along * radius_);
        Add(at - side + along * radius_);
        break;
    }
  }

  // What a line that never leaves `at` covers: it faces along `along`, or along the axes if that is no direction.
  void Spot(Vec2 at, Vec2 along) {
    if (stroke_.cap == Cap::kButt) return;
    double length = std::hypot(along.x, along.y);
    along = length > 0 ? along / length : Vec2{1, 0};
    Ring& ring = Begin(2 * end_points_ + 2);
    Vec2 side = Left(along) * radius_;
    Add(at + side);
    End(at, along);
    Add(at - side);
    End(at, -along);
    Close(ring);
  }

  // The points strictly between `at + from` and its turn about `at` clockwise by `angle`.
  void Arc(Vec2 at, Vec2 from, double angle) {
    // An angle that is no number, as a corner of points too near to tell apart gives, turns nothing.
    const double count = std::ceil(angle / arc_step_ - 1e-9);
    if (!(count > 1)) return;
    int steps = static_cast<int>(std::min(count, 2 * kMostHalfTurnSteps));
    double step = angle / steps;
    double cosine = std::cos(step);
    double sine = -std::sin(step);
    for (int i = 1; i < steps; ++i) {
      from = Turn(from, cosine, sine);
      Add(at + from);
    }
  }

  Ring& Begin(size_t expected) {
    Ring& ring = rings_.emplace_back();
    ring.reserve(expected);
    ring_ = &ring;
    return ring;
  }
  void Add(Vec2 point) {
    if (ring_->empty() || !(ring_->back() == point)) ring_->push_back(point);
  }
  void Close(Ring& ring) {
    while (ring.size() > 1 && ring.back() == ring.front()) ring.pop_back();
    if (ring.size() < 3) rings_.pop_back();
  }

  const Stroke& stroke_;
  double radius_;
  double same_;
  double arc_step_;
  double arc_step_cosine_;
  // How far the cosine of a turn must stay above -1 for its corner to take a miter.
  double miter_room_;
  // How many points an end adds at most.
  size_t end_points_;
  Rings& rings_;
  Ring* ring_ = nullptr;
  // The points of the line being stroked, with the direction and length of each segment.
  std::vector<Vec2> points_;
  std::vector<Vec2> directions_;
  std::vector<double> lengths_;
};

Rings Stroked(const Lines& lines, const Stroke& stroke, double flatness, const std::optional<Band>& seen = std::nullopt,
              const Transform& to_pixels = {}) {
  Rings rings;
  if (!(stroke.width > 0)) return rings;
  std::vector<double> pattern = stroke.dashes;
  if (pattern.size() % 2 == 1) pattern.insert(pattern.end(), stroke.dashes.begin(), stroke.dashes.end());
  double total = 0;
  for (double length : pattern) total += length;
  bool dashed = !pattern.empty() && total > 0 && std::isfinite(total) && std::isfinite(stroke.dash_offset) &&
                std::ranges::none_of(pattern, [](double length) { return length < 0; });
  rings.reserve(lines.size());
  Stroker stroker(stroke, rings, flatness);
  Dashes dashes(pattern, total, stroke.dash_offset, flatness * kSameShare, seen, to_pixels);
  const Dashes::LayDash lay = [&](std::span<const Vec2> points, Vec2 along) { stroker.Trace(points, false, along); };
  for (const Line& line : lines) {
    // A line with a point that is no number, or endless, stands nowhere.
    const auto finite = [](Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); };
    if (!std::ranges::all_of(line.points, finite)) continue;
    if (dashed) {
      dashes.Lay(line, lay);
    } else {
      stroker.Trace(line.points, line.closed, {1, 0});
    }
  }
  return rings;
}

}  // namespace

Rings StrokeLines(const Lines& lines, const Stroke& stroke) { return Stroked(lines, stroke, kFlatness); }

Rings StrokePath(const svg::Path& path, const svg::Pen& pen, const Transform& to_pixels,
                 const std::optional<Band>& band) {
  // A transform that flattens the plane leaves the stroke no area; one beyond reckoning leaves it nowhere.
  const double stretch = to_pixels.GreatestStretch();
  const double determinant = to_pixels.a * to_pixels.d - to_pixels.b * to_pixels.c;
  if (!(stretch > 0 && std::isfinite(stretch) && determinant != 0)) return {};
  const double flatness = kFlatness / stretch;
  // What may be seen: the band, and as far again as the pen reaches from its line, at a miter's tip or a square end's
  // corner, in pixels, on every side; the band so grown begins that far to the left of the picture.
  std::optional<Band> seen;
  const double reach =
      (pen.width / 2 * std::max({std::sqrt(2.0), pen.join == Join::kMiter ? pen.miter_limit : 1.0}) + 2 * flatness) *
      stretch;
  if (band) {
    seen = Band{band->top - reach, band->bottom + reach, band->width + 2 * reach};
    if (!(std::isfinite(seen->top) && std::isfinite(seen->bottom) && std::isfinite(seen->width))) seen.reset();
  }
  // A dash's place follows the line's length: a dashed path keeps the length of each curve that it lays as its chord
  // where it is not seen, and lays its dashes only where they are seen.
  const bool dashed = !pen.dashes.empty();
  const Transform to_seen = seen ? Transform{1, 0, 0, 1, reach, 0} * to_pixels : to_pixels;
  Rings rings = Stroked(FlattenPath(path, Transform{}, flatness, seen, to_seen, dashed), pen, flatness,
                        dashed ? seen : std::nullopt, to_seen);
  for (Ring& ring : rings) {
    for (Vec2& point : ring) point = to_pixels.Apply(point);
  }
  // What is mapped beyond all numbers stands nowhere.
  std::erase_if(rings, [](const Ring& ring) {
    return !std::ranges::all_of(ring, [](Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); });
  });
  return rings;
}

}  // namespace curio::desktop::vector
