#include "desktop/draw/vector/outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace curio::desktop::vector {
namespace {

// However large a curve, where what is seen of it is not known it is laid in no more steps than this: a quarter circle
// as wide as the largest picture, 4096 pixels, takes 112, and a whole circle of that radius strays 0.3 pixels at most
// in this many. A shape of the most segments that the measure lets pass, each a huge curve reaching far beyond the
// picture, so holds 2.6 million points.
constexpr int kMostSteps = 256;
// Where it is known, a curve is cut in halves until each piece lies wholly outside what is seen, as its chord, or
// within a box this many times the flatness wide, 4,096 pixels, which no piece needs as many as this many steps for.
constexpr double kMostSeenSize = 40'960;
constexpr int kMostSeenSteps = 1 << 14;
// A curve is cut in halves so many times at most in all where it is seen: enough to halve an arc where it crosses
// what is seen down to angles as near as numbers hold, twice over, and to follow a curve 10^42 pixels wide down to
// pieces of 4,096 where it crosses it. Past them, as for a curve mapped so much longer one way than the other that
// millions of its pieces are seen, each piece is laid as its chord, as is an arc's piece whose angles are too near to
// be halved, so that laying a curve costs about what its measure counts.
constexpr int kMostCutsOfACurve = 128;
// A part is given room for this many points at once, as many as most parts of a picture's outlines take, so that
// few are moved as it grows.
constexpr std::size_t kFirstPoints = 16;

// Half way between, however far apart.
Vec2 Middle(Vec2 a, Vec2 b) { return a / 2 + b / 2; }

double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double Length(Vec2 v) { return std::sqrt(Dot(v, v)); }

bool Same(Vec2 a, Vec2 b, double same) { return std::abs(a.x - b.x) <= same && std::abs(a.y - b.y) <= same; }

// Makes room for `more` points without giving up the vector's doubling growth.
void Reserve(std::vector<Vec2>& points, std::size_t more) {
  const std::size_t needed = points.size() + more;
  if (needed > points.capacity()) points.reserve(std::max(needed, 2 * points.capacity()));
}

void Add(std::vector<Vec2>& points, Vec2 pixel, double same) {
  if (points.empty() || !Same(points.back(), pixel, same)) points.push_back(pixel);
}

double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A count of steps, at least 1 and at most `most`, from a real one that may be anything, even not a number.
int StepCount(double steps, int most) {
  if (!(steps > 1)) return 1;
  return steps < most ? static_cast<int>(std::ceil(steps)) : most;
}

// How many equal steps of a parameter keep chords within `flatness` of a curve whose second derivative is at most
// `bend` all along it: a chord over a step h strays at most h²·bend/8 from the curve.
int CurveSteps(double bend, double flatness, int most) { return StepCount(std::sqrt(bend / (8 * flatness)), most); }

// How far a cubic with control points a, b, c, d strays from its chord at most. It keeps within the hull of its
// control points: its distance from the chord's line is at most 3/4 of theirs, and it reaches past an end of the
// chord no farther than they do.
double Stray(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const Vec2 chord = d - a;
  const double length = Length(chord);
  if (length == 0) return std::max(Length(b - a), Length(c - a));
  const double across = std::max(std::abs(Cross(b - a, chord)), std::abs(Cross(c - a, chord))) / length;
  const double b_along = Dot(b - a, chord) / length;
  const double c_along = Dot(c - a, chord) / length;
  const double beyond = std::max({0.0, -b_along, -c_along, b_along - length, c_along - length});
  return 0.75 * across + beyond;
}

// The length of a curve from a to b whose derivative is `slope`, in `pieces` equal steps, each summed at five points
// (Gauss and Legendre's rule, exact for a speed that is a polynomial of the ninth degree).
template <typename Slope>
double Along(const Slope& slope, double a, double b, int pieces) {
  constexpr double kAt[] = {0, 0.5384693101056831, 0.9061798459386640};
  constexpr double kWeight[] = {0.5688888888888889, 0.4786286704993665, 0.2369268850561891};
  double length = 0;
  const double step = (b - a) / pieces;
  for (int i = 0; i < pieces; ++i) {
    const double middle = a + step * (i + 0.5);
    double sum = kWeight[0] * Length(slope(middle));
    for (int k = 1; k < 3; ++k) {
      sum += kWeight[k] * (Length(slope(middle - step / 2 * kAt[k])) + Length(slope(middle + step / 2 * kAt[k])));
    }
    length += sum * std::abs(step) / 2;
  }
  return length;
}

// A curve laid as its chord, unseen, is measured in so many pieces.
constexpr int kUnseenPieces = 8;

// A cubic in pixels.
struct Cubic {
  Vec2 p0, p1, p2, p3;
  double flatness;

  Vec2 At(double t) const {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
  }
  Vec2 Slope(double t) const {
    const double u = 1 - t;
    return ((p1 - p0) * (u * u) + (p2 - p1) * (2 * u * t) + (p3 - p2) * (t * t)) * 3;
  }

  Vec2 Bend(double t) const { return ((p0 - p1 * 2 + p2) * (1 - t) + (p1 - p2 * 2 + p3) * t) * 6; }

  // How long a step from t the curve allows where it bends as it does at t: a chord over a step h strays by about
  // h²/8 of the second derivative across the curve. A step along a straight stretch is as long as the rest.
  double StepAt(double t) const {
    const Vec2 slope = Slope(t);
    const double speed = Length(slope);
    const double across = speed > 0 ? std::abs(Cross(slope, Bend(t))) / speed : Length(Bend(t));
    return across > 0 ? std::sqrt(8 * flatness / across) : 1;
  }

  // How long it is from t0 to t1, in `pieces` of five points each along its speed.
  double LengthOf(double t0, double t1, int pieces) const {
    return Along([this](double t) { return Slope(t); }, t0, t1, pieces);
  }

  // Lays the points after p0, by `lay(point, from, to)` with the parameters of its step, in steps as long as the bend
  // at their ends allows, each shortened until its chord keeps within the flatness of it, but no shorter than
  // `finest`, which is short enough where the curve bends most.
  template <typename Lay>
  void AddPoints(double finest, const Lay& lay) const {
    double t = 0;
    Vec2 a = p0;
    Vec2 a_slope = Slope(0);
    while (t < 1) {
      double step = StepAt(t);
      step = std::min(step, StepAt(std::min(1.0, t + step)));
      step = std::max(step, finest);
      // The rest in one step, or in two even ones rather than a long one and a short one.
      const double rest = 1 - t;
      if (rest <= step) {
        step = rest;
      } else if (rest < 2 * step) {
        step = rest / 2;
      }
      for (;;) {
        const double end = step == rest ? 1 : t + step;
        const Vec2 d = end == 1 ? p3 : At(end);
        const Vec2 d_slope = Slope(end);
        // The stretch is a cubic too, whose inner control points lie a third of a step along its slopes at the ends.
        const double stray = Stray(a, a + a_slope * (step / 3), d - d_slope * (step / 3), d);
        if (stray <= flatness || step <= finest) {
          lay(d, t, end);
          t = end;
          a = d;
          a_slope = d_slope;
          break;
        }
        step = std::max(finest, step * std::max(0.5, 0.95 * std::sqrt(flatness / stray)));
      }
    }
  }
};

// The greatest radius of the ellipse that the map of columns `column1` and `column2` makes of a unit circle.
double GreatestRadius(Vec2 column1, Vec2 column2) {
  return Transform{column1.x, column1.y, column2.x, column2.y, 0, 0}.GreatestStretch();
}

// The length of the ellipse centre + axis1·cos(a) + axis2·sin(a) from the angle `from` to `to`, in so many pieces.
double ArcLength(Vec2 axis1, Vec2 axis2, double from, double to, int pieces) {
  return Along([&](double a) { return axis2 * std::cos(a) - axis1 * std::sin(a); }, from, to, pieces);
}

// How many equal steps of angle along an ellipse of greatest radius `radius` keep its chords within `flatness`: a chord
// over an angle s of a circle of radius r strays from it by r·(1 - cos(s/2)), and an ellipse strays no more than the
// circle of its greatest radius. A step is at most a quarter turn, so that a whole ellipse has four points at least.
int ArcSteps(double radius, double sweep, double flatness, int most) {
  const double cosine = 1 - flatness / radius;
  const double step = radius > 0 && cosine > 0 ? std::min(2 * std::acos(cosine), kPi / 2) : kPi / 2;
  return StepCount(std::abs(sweep) / step, most);
}

}  // namespace

std::vector<Vec2>& Outline::Open() {
  if (!open_) {
    lines_.emplace_back().points.reserve(kFirstPoints);
    lines_.back().points.push_back(start_);
    open_ = true;
  }
  return lines_.back().points;
}

void Outline::MoveTo(Vec2 point) {
  start_ = current_ = to_pixels_.Apply(point);
  open_ = false;
  Open();
}

void Outline::Put(std::vector<Vec2>& points, Vec2 pixel, double length) {
  if (!along_) return Add(points, pixel, same_);
  // A point that stands where the last does lengthens the segment to it, unless it is the first but one, which is kept
  // so that a loop back to its start keeps its length.
  std::vector<double>& along = lines_.back().along;
  if (!along.empty() && Same(points.back(), pixel, same_)) {
    along.back() += length;
    return;
  }
  points.push_back(pixel);
  along.push_back(length);
}

void Outline::LineTo(Vec2 point) {
  const Vec2 from = current_;
  current_ = to_pixels_.Apply(point);
  Put(Open(), current_, along_ ? Length(current_ - from) : 0);
}

void Outline::QuadTo(Vec2 control, Vec2 end) {
  // Raised to a cubic, which it is exactly.
  const Vec2 from = current_;
  const Vec2 to = to_pixels_.Apply(end);
  const Vec2 pull = to_pixels_.Apply(control) * (2.0 / 3);
  AddCubic(from, from / 3 + pull, to / 3 + pull, to);
}

void Outline::CubicTo(Vec2 control1, Vec2 control2, Vec2 end) {
  AddCubic(current_, to_pixels_.Apply(control1), to_pixels_.Apply(control2), to_pixels_.Apply(end));
}

namespace {

// The upright box round the points, each taken through `map`.
struct Box {
  double left = HUGE_VAL;
  double right = -HUGE_VAL;
  double top = HUGE_VAL;
  double bottom = -HUGE_VAL;
};
template <typename Map>
Box BoxOf(std::initializer_list<Vec2> points, const Map& map) {
  Box box;
  for (const Vec2 point : points) {
    const Vec2 mapped = map(point);
    box.left = std::min(box.left, mapped.x);
    box.right = std::max(box.right, mapped.x);
    box.top = std::min(box.top, mapped.y);
    box.bottom = std::max(box.bottom, mapped.y);
  }
  return box;
}

}  // namespace

bool Outline::Unseen(std::initializer_list<Vec2> points) const {
  if (!seeing_) return false;
  const Box box = BoxOf(points, [this](Vec2 point) { return to_seen_.Apply(point); });
  // A hull that is no number is seen nowhere.
  return !(box.top <= band_.bottom && box.bottom >= band_.top && box.right >= 0 && box.left <= band_.width);
}

bool Outline::TooLarge(std::initializer_list<Vec2> points) const {
  if (!seeing_) return false;
  const Box box = BoxOf(points, [](Vec2 point) { return point; });
  return !(box.right - box.left <= kMostSeenSize * flatness_ && box.bottom - box.top <= kMostSeenSize * flatness_);
}

void Outline::AddCubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  std::vector<Vec2>& points = Open();
  current_ = p3;
  cuts_left_ = kMostCutsOfACurve;
  AddCubicPiece(points, p0, p1, p2, p3);
}

void Outline::AddCubicPiece(std::vector<Vec2>& points, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  if (seeing_) {
    // The curve keeps within the hull of its points.
    if (Unseen({p0, p1, p2, p3})) {
      return Put(points, p3, along_ ? Cubic{p0, p1, p2, p3, flatness_}.LengthOf(0, 1, kUnseenPieces) : 0);
    }
    if (TooLarge({p0, p1, p2, p3})) {
      if (cuts_left_ <= 0) {
        return Put(points, p3, along_ ? Cubic{p0, p1, p2, p3, flatness_}.LengthOf(0, 1, kUnseenPieces) : 0);
      }
      --cuts_left_;
      const Vec2 p01 = Middle(p0, p1);
      const Vec2 p12 = Middle(p1, p2);
      const Vec2 p23 = Middle(p2, p3);
      const Vec2 p012 = Middle(p01, p12);
      const Vec2 p123 = Middle(p12, p23);
      const Vec2 half = Middle(p012, p123);
      AddCubicPiece(points, p0, p01, p012, half);
      AddCubicPiece(points, half, p123, p23, p3);
      return;
    }
  }
  // Its second derivative is 6·((1-t)·d1 + t·d2), at its greatest at an end as its length is convex in t. Where that
  // is beyond reckoning, as for points out of all measure, the curve is taken as straight.
  const double bend = 6 * std::max(Length(p0 - p1 * 2 + p2), Length(p1 - p2 * 2 + p3));
  const Cubic cubic{p0, p1, p2, p3, flatness_};
  if (Stray(p0, p1, p2, p3) <= flatness_ || !std::isfinite(bend)) {
    return Put(points, p3, along_ ? cubic.LengthOf(0, 1, 1) : 0);
  }
  const int most = seeing_ ? kMostSeenSteps : kMostSteps;
  const double finest = 1.0 / CurveSteps(bend, flatness_, most);
  if (!along_) return cubic.AddPoints(finest, [&](Vec2 point, double, double) { Add(points, point, same_); });
  cubic.AddPoints(finest, [&](Vec2 point, double from, double to) { Put(points, point, cubic.LengthOf(from, to, 1)); });
}

void Outline::ArcTo(const Ellipse& ellipse, double from, double sweep, Vec2 end) {
  std::vector<Vec2>& points = Open();
  // The ellipse in pixels is centre + axis1·cos(a) + axis2·sin(a): the shape's own ellipse mapped.
  const double cos = std::cos(ellipse.rotation);
  const double sin = std::sin(ellipse.rotation);
  const Transform& m = to_pixels_;
  const Vec2 axis1 = Vec2{m.a * cos + m.c * sin, m.b * cos + m.d * sin} * ellipse.rx;
  const Vec2 axis2 = Vec2{-m.a * sin + m.c * cos, -m.b * sin + m.d * cos} * ellipse.ry;
  const Vec2 centre = m.Apply(ellipse.centre);
  current_ = to_pixels_.Apply(end);
  cuts_left_ = kMostCutsOfACurve;
  if (!seeing_) return AddArcPiece(points, centre, axis1, axis2, from, from + sweep, current_);
  // In quarter turns at most, each within the triangle of its ends and where their tangents meet.
  const int quarters = StepCount(std::abs(sweep) / (kPi / 2), 4);
  for (int i = 0; i < quarters; ++i) {
    const double to = i + 1 == quarters ? from + sweep : from + sweep * (i + 1) / quarters;
    const Vec2 at = i + 1 == quarters ? current_ : centre + axis1 * std::cos(to) + axis2 * std::sin(to);
    AddArcPiece(points, centre, axis1, axis2, from + sweep * i / quarters, to, at);
  }
}

void Outline::AddArcPiece(std::vector<Vec2>& points, Vec2 centre, Vec2 axis1, Vec2 axis2, double from, double to,
                          Vec2 end) {
  if (seeing_) {
    // The arc keeps within the triangle of its ends and where their tangents meet.
    const double middle = (from + to) / 2;
    const double reach = 1 / std::cos((to - from) / 2);
    const Vec2 start = centre + axis1 * std::cos(from) + axis2 * std::sin(from);
    const Vec2 corner = centre + (axis1 * std::cos(middle) + axis2 * std::sin(middle)) * reach;
    if (Unseen({start, corner, end})) {
      return Put(points, end, along_ ? ArcLength(axis1, axis2, from, to, kUnseenPieces) : 0);
    }
    if (TooLarge({start, corner, end})) {
      if (cuts_left_ <= 0 || middle == from || middle == to) {
        return Put(points, end, along_ ? ArcLength(axis1, axis2, from, to, kUnseenPieces) : 0);
      }
      --cuts_left_;
      const Vec2 half = centre + axis1 * std::cos(middle) + axis2 * std::sin(middle);
      AddArcPiece(points, centre, axis1, axis2, from, middle, half);
      AddArcPiece(points, centre, axis1, axis2, middle, to, end);
      return;
    }
  }
  const double sweep = to - from;
  const int steps = ArcSteps(GreatestRadius(axis1, axis2), sweep, flatness_, seeing_ ? kMostSeenSteps : kMostSteps);
  Reserve(points, steps);
  // Turns a unit vector by a step at a time, which costs no sines and strays from the true angle by rounding alone.
  const double step = sweep / steps;
  const double step_cos = std::cos(step);
  const double step_sin = std::sin(step);
  double x = std::cos(from);
  double y = std::sin(from);
  for (int i = 1; i < steps; ++i) {
    const double turned_x = x * step_cos - y * step_sin;
    y = x * step_sin + y * step_cos;
    x = turned_x;
    Put(points, centre + axis1 * x + axis2 * y,
        along_ ? ArcLength(axis1, axis2, from + step * (i - 1), from + step * i, 1) : 0);
  }
  Put(points, end, along_ ? ArcLength(axis1, axis2, from + step * (steps - 1), to, 1) : 0);
}

void Outline::Close() {
  if (!open_) return;
  Line& line = lines_.back();
  line.closed = true;
  // The segment that closes it is as long as the one to a last point that stands where it began, which goes.
  double closing = along_ ? Length(line.points.front() - line.points.back()) : 0;
  if (line.points.size() > 1 && Same(line.points.back(), line.points.front(), same_)) {
    line.points.pop_back();
    if (along_ && !line.along.empty()) {
      closing += line.along.back();
      line.along.pop_back();
    }
  }
  if (along_) line.along.push_back(closing);
  current_ = start_;
  open_ = false;
}

}  // namespace curio::desktop::vector
