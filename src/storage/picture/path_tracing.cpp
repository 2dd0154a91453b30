#include "storage/picture/path_tracing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "storage/picture/bounds.h"

namespace curio::storage::picture {
namespace {

double Length(Vec2 v) { return std::hypot(v.x, v.y); }

// A count of lines, at least 1 and at most as many as the drawing lays a curve in, from one that may be anything.
double Lines(double lines) { return lines > 1 ? std::min(std::ceil(lines), kMostLinesOfACurve) : 1; }

// The points that the spans follow a curve of `lines` lines through, besides its end: a few.
int Through(double lines) { return static_cast<int>(std::min(lines, kMostPointsFollowed)) - 1; }

// A cubic in pixels, traced as the drawing flattens it: a chord over a step h of its parameter strays from it by about
// h²/8 of its second derivative, which is at its greatest at an end.
void Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Outline& outline) {
  const double bend = 6 * std::max(Length(p0 - p1 * 2 + p2), Length(p1 - p2 * 2 + p3));
  const double lines = std::isfinite(bend) ? Lines(std::sqrt(bend / (8 * kFlatness))) : 1;
  std::vector<Vec2> through;
  const int points = Through(lines);
  for (int i = 1; i <= points; ++i) {
    const double t = 1.0 * i / (points + 1);
    const double u = 1 - t;
    through.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
  }
  outline.Piece(through, p3, lines);
}

// An arc traced in the pixels that `m` maps it to, in as many lines as keep it within the flatness at the largest
// radius of its ellipse there, a quarter turn at most.
void Arc(const svg::CentredArc& arc, const Transform& m, Vec2 end, Outline& outline) {
  const double cos = std::cos(arc.rotation);
  const double sin = std::sin(arc.rotation);
  const Vec2 axis1 = Vec2{m.a * cos + m.c * sin, m.b * cos + m.d * sin} * arc.rx;
  const Vec2 axis2 = Vec2{-m.a * sin + m.c * cos, -m.b * sin + m.d * cos} * arc.ry;
  const Vec2 centre = m.Apply(arc.centre);
  // The greatest radius of the ellipse there.
  const double radius = Transform{axis1.x, axis1.y, axis2.x, axis2.y, 0, 0}.GreatestStretch();
  const double cosine = 1 - kFlatness / radius;
  const double step = radius > 0 && cosine > 0 ? std::min(2 * std::acos(cosine), kPi / 2) : kPi / 2;
  const double lines = Lines(std::abs(arc.sweep) / step);
  std::vector<Vec2> through;
  const int points = Through(lines);
  for (int i = 1; i <= points; ++i) {
    const double angle = arc.from + arc.sweep * i / (points + 1);
    through.push_back(centre + axis1 * std::cos(angle) + axis2 * std::sin(angle));
  }
  outline.Piece(through, m.Apply(end), lines);
}

// The box round an arc's whole ellipse, in the shape's units.
void ReachOfArc(const svg::CentredArc& arc, Outline& outline) {
  const double cos = std::cos(arc.rotation);
  const double sin = std::sin(arc.rotation);
  const double across = std::hypot(arc.rx * cos, arc.ry * sin);
  const double down = std::hypot(arc.rx * sin, arc.ry * cos);
  // With some room for rounding.
  outline.Reach({arc.centre.x - across * 1.001, arc.centre.y - down * 1.001});
  outline.Reach({arc.centre.x + across * 1.001, arc.centre.y + down * 1.001});
}

}  // namespace

std::size_t Segments(const svg::Path& path) { return path.size(); }

void TracePath(const svg::Path& path, const Transform& to_pixels, Outline& outline) {
  const auto pixel = [&](Vec2 point) { return to_pixels.Apply(point); };
  Vec2 at{};
  Vec2 start{};
  for (const svg::PathPiece& piece : path) {
    switch (piece.kind) {
      case svg::PathPiece::Kind::kMove:
        at = start = piece.to;
        outline.Begin(pixel(piece.to));
        outline.Reach(piece.to);
        continue;
      case svg::PathPiece::Kind::kLine:
        outline.Piece({}, pixel(piece.to), 1);
        break;
      case svg::PathPiece::Kind::kQuad: {
        // Raised to a cubic, which it is exactly.
        const Vec2 from = pixel(at);
        const Vec2 to = pixel(piece.to);
        const Vec2 pull = pixel(piece.control1) * (2.0 / 3);
        Cubic(from, from / 3 + pull, to / 3 + pull, to, outline);
        outline.Reach(piece.control1);
        break;
      }
      case svg::PathPiece::Kind::kCubic:
        Cubic(pixel(at), pixel(piece.control1), pixel(piece.control2), pixel(piece.to), outline);
        outline.Reach(piece.control1);
        outline.Reach(piece.control2);
        break;
      case svg::PathPiece::Kind::kArc:
        if (const std::optional<svg::CentredArc> arc = svg::Centred(at, piece)) {
          Arc(*arc, to_pixels, piece.to, outline);
          ReachOfArc(*arc, outline);
        } else {
          outline.Piece({}, pixel(piece.to), 1);
        }
        break;
      case svg::PathPiece::Kind::kClose:
        outline.Close();
        at = start;
        continue;
    }
    outline.Reach(at);
    outline.Reach(piece.to);
    at = piece.to;
  }
  outline.Finish();
}

}  // namespace curio::storage::picture
