#include "desktop/draw/vector/svg_paints.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace curio::desktop::vector {
namespace {

class Box {
 public:
  void Add(Vec2 point) {
    left_ = std::min(left_, point.x);
    right_ = std::max(right_, point.x);
    top_ = std::min(top_, point.y);
    bottom_ = std::max(bottom_, point.y);
  }
  std::optional<Rect> Bounds() const {
    if (!(left_ <= right_ && top_ <= bottom_)) return std::nullopt;
    return Rect{left_, top_, right_ - left_, bottom_ - top_};
  }

 private:
  double left_ = HUGE_VAL;
  double right_ = -HUGE_VAL;
  double top_ = HUGE_VAL;
  double bottom_ = -HUGE_VAL;
};

// The places strictly between 0 and 1 where a t² + b t + c is 0.
template <typename Take>
void RootsWithin(double a, double b, double c, Take&& take) {
  const auto within = [&](double t) {
    if (t > 0 && t < 1) take(t);
  };
  if (std::abs(a) < 1e-12 * (std::abs(b) + std::abs(c))) {
    if (b != 0) within(-c / b);
    return;
  }
  const double discriminant = b * b - 4 * a * c;
  if (!(discriminant >= 0)) return;
  const double root = std::sqrt(discriminant);
  within((-b + root) / (2 * a));
  within((-b - root) / (2 * a));
}

// Where a cubic turns back along either axis, and its ends.
void AddCubic(Box& box, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  box.Add(p3);
  const auto at = [&](double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
  };
  // A third of its slope is a t² + b t + c, on each axis.
  const Vec2 a = -p0 + p1 * 3 - p2 * 3 + p3;
  const Vec2 b = (p0 - p1 * 2 + p2) * 2;
  const Vec2 c = p1 - p0;
  RootsWithin(a.x, b.x, c.x, [&](double t) { box.Add(at(t)); });
  RootsWithin(a.y, b.y, c.y, [&](double t) { box.Add(at(t)); });
}

// Whether the angle lies on the arc from `from` by `sweep`.
bool OnArc(double angle, double from, double sweep) {
  const double turned = std::fmod(sweep >= 0 ? angle - from : from - angle, 2 * kPi);
  return (turned < 0 ? turned + 2 * kPi : turned) <= std::abs(sweep);
}

// Where an arc reaches furthest along either axis, and its end.
void AddArc(Box& box, const svg::CentredArc& arc, Vec2 end) {
  box.Add(end);
  const double cos = std::cos(arc.rotation);
  const double sin = std::sin(arc.rotation);
  const auto at = [&](double angle) {
    const double x = arc.rx * std::cos(angle);
    const double y = arc.ry * std::sin(angle);
    return arc.centre + Vec2{cos * x - sin * y, sin * x + cos * y};
  };
  for (const double extreme : {std::atan2(-arc.ry * sin, arc.rx * cos), std::atan2(arc.ry * cos, arc.rx * sin)}) {
    for (const double angle : {extreme, extreme + kPi}) {
      if (OnArc(angle, arc.from, arc.sweep)) box.Add(at(angle));
    }
  }
}

// From a gradient's units, fractions of the box, to the shape's.
Transform OverBox(const Rect& box) { return {box.w, 0, 0, box.h, box.x, box.y}; }

Color Shares(const Color& color) { return {Share(color.r), Share(color.g), Share(color.b)}; }

}  // namespace

double Share(double level) { return level > 0 ? (level < 1 ? level : 1) : 0; }

std::optional<Rect> BoxOf(const svg::Path& path) {
  Box box;
  Vec2 current;
  Vec2 start;
  for (const svg::PathPiece& piece : path) {
    switch (piece.kind) {
      case svg::PathPiece::Kind::kMove:
        start = piece.to;
        box.Add(piece.to);
        break;
      case svg::PathPiece::Kind::kLine:
        box.Add(piece.to);
        break;
      case svg::PathPiece::Kind::kQuad:
        // Raised to a cubic, which it is exactly.
        AddCubic(box, current, current + (piece.control1 - current) * (2.0 / 3),
                 piece.to + (piece.control1 - piece.to) * (2.0 / 3), piece.to);
        break;
      case svg::PathPiece::Kind::kCubic:
        AddCubic(box, current, piece.control1, piece.control2, piece.to);
        break;
      case svg::PathPiece::Kind::kArc:
        if (const std::optional<svg::CentredArc> arc = svg::Centred(current, piece)) {
          AddArc(box, *arc, piece.to);
        } else {
          box.Add(piece.to);
        }
        break;
      case svg::PathPiece::Kind::kClose:
        current = start;
        continue;
    }
    current = piece.to;
  }
  return box.Bounds();
}

const Ramp& SvgPaints::RampOf(std::size_t gradient, double opacity) {
  const auto key = std::make_pair(gradient, opacity);
  if (const auto found = ramps_.find(key); found != ramps_.end()) return *found->second;
  std::vector<Stop> stops;
  for (const svg::Gradient::Stop& stop : document_.gradients[gradient].stops) {
    const double offset = std::max(Share(stop.offset), stops.empty() ? 0.0 : stops.back().offset);
    stops.push_back({offset, Shares(stop.color.color), Share(stop.color.alpha)});
  }
  auto ramp = std::make_unique<Ramp>(vector::RampOf(stops, opacity));
  return *ramps_.emplace(key, std::move(ramp)).first->second;
}

std::optional<Paint> SvgPaints::PaintOf(const svg::Paint& given, double opacity, const svg::Path& path,
                                        const Transform& to_pixels) {
  opacity = Share(opacity);
  if (given.kind == svg::Paint::Kind::kNone || opacity == 0) return std::nullopt;
  if (given.kind == svg::Paint::Kind::kColor) {
    const Pixel color = ColorOf(Shares(given.color.color), Share(given.color.alpha) * opacity);
    if (color == 0) return std::nullopt;
    return Paint{Paint::Kind::kColor, color, {}, {}, {}};
  }
  if (given.gradient >= document_.gradients.size()) return std::nullopt;
  const svg::Gradient& gradient = document_.gradients[given.gradient];
  if (gradient.stops.empty()) return std::nullopt;
  const Ramp& ramp = RampOf(given.gradient, opacity);
  // Where the gradient's line or circle has no length, it lays the colour of its last stop.
  const Paint last{Paint::Kind::kColor, ramp[255], {}, {}, {}};
  // A gradient over the shape's box is laid in fractions of it, its transform among them, so that it stretches with
  // the box however long and narrow: its circle an ellipse. A box of no width or height takes none.
  Transform to_user = gradient.transform;
  if (!gradient.in_user_space) {
    const std::optional<Rect> box = BoxOf(path);
    if (!box || !(box->w > 0 && box->h > 0)) return std::nullopt;
    to_user = OverBox(*box) * to_user;
  }
  const std::optional<Transform> from_pixels = (to_pixels * to_user).Inverse();
  if (!from_pixels) return last;
  return GradientPaint(gradient, *from_pixels, std::shared_ptr<const Ramp>(std::shared_ptr<const Ramp>{}, &ramp));
}

}  // namespace curio::desktop::vector
