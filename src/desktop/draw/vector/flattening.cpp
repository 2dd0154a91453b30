#include "desktop/draw/vector/flattening.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "desktop/draw/vector/outline.h"

namespace curio::desktop::vector {

Lines FlattenPath(const svg::Path& path, const Transform& to_space, double flatness, const std::optional<Band>& band,
                  const Transform& to_pixels, bool lengths) {
  const auto begun = [&] {
    Outline outline(to_space, flatness);
    if (band) outline.See(*band, to_pixels);
    if (lengths) outline.KeepLengths();
    return outline;
  };
  Outline outline = begun();
  Vec2 current;
  Vec2 start;
  // Whether the part begun by the last moveto, whose lines `outline` holds, has drawn anything.
  bool drawn = true;
  Lines lines;
  const auto take = [&] {
    Lines taken = outline.Take();
    if (!drawn && !taken.empty()) taken.erase(taken.begin());
    for (Line& line : taken) lines.push_back(std::move(line));
  };
  for (const svg::PathPiece& piece : path) {
    using Kind = svg::PathPiece::Kind;
    if (piece.kind == Kind::kMove) {
      // A moveto ends a part, which lays nothing if it drew nothing.
      take();
      outline = begun();
      outline.MoveTo(piece.to);
      current = start = piece.to;
      drawn = false;
      continue;
    }
    drawn = true;
    switch (piece.kind) {
      case Kind::kMove:
        break;
      case Kind::kLine:
        outline.LineTo(piece.to);
        break;
      case Kind::kQuad:
        outline.QuadTo(piece.control1, piece.to);
        break;
      case Kind::kCubic:
        outline.CubicTo(piece.control1, piece.control2, piece.to);
        break;
      case Kind::kArc:
        // An arc that ends where it starts is left out; one of no radius is a straight line.
        if (const std::optional<svg::CentredArc> arc = svg::Centred(current, piece)) {
          outline.ArcTo({arc->centre, arc->rx, arc->ry, arc->rotation}, arc->from, arc->sweep, piece.to);
        } else if (!(current == piece.to)) {
          outline.LineTo(piece.to);
        }
        break;
      case Kind::kClose:
        outline.Close();
        break;
    }
    current = piece.kind == Kind::kClose ? start : piece.to;
  }
  take();
  return lines;
}

namespace {

// Farther than any picture by far, in pixels, and yet far within what numbers hold.
constexpr double kFarthest = 1e300;

// Whether the path reaches so far that its points in pixels might pass what numbers hold.
bool ReachesBeyondNumbers(const svg::Path& path, const Transform& to_pixels) {
  const double stretch = std::abs(to_pixels.a) + std::abs(to_pixels.b) + std::abs(to_pixels.c) + std::abs(to_pixels.d);
  const auto far = [&](Vec2 point) {
    return !(std::abs(point.x) * stretch + std::abs(to_pixels.tx) < kFarthest &&
             std::abs(point.y) * stretch + std::abs(to_pixels.ty) < kFarthest);
  };
  for (const svg::PathPiece& piece : path) {
    if (far(piece.to) || (piece.kind != svg::PathPiece::Kind::kClose && far(piece.control1)) ||
        (piece.kind == svg::PathPiece::Kind::kCubic && far(piece.control2))) {
      return true;
    }
  }
  return false;
}

// Cuts the ring, in the shape's units, to where `side` of its points, a map to pixels along one axis scaled down so
// that it holds any number, is within `most`: the part of the ring outside is laid along the cut, so that what lies
// within winds as before.
void CutRing(std::vector<Vec2>& ring, const std::function<double(Vec2)>& side, double most) {
  std::vector<Vec2> kept;
  kept.reserve(ring.size() + 4);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vec2 a = ring[i];
    const Vec2 b = ring[(i + 1) % ring.size()];
    const double at_a = side(a);
    const double at_b = side(b);
    const bool a_in = at_a <= most;
    const bool b_in = at_b <= most;
    if (a_in) kept.push_back(a);
    if (a_in != b_in) {
      const double t = (most - at_a) / (at_b - at_a);
      if (std::isfinite(t)) kept.push_back(a * (1 - t) + b * t);
    }
  }
  ring = std::move(kept);
}

}  // namespace

Lines FlattenPath(const svg::Path& path, const Transform& to_pixels, const std::optional<Band>& band) {
  if (!ReachesBeyondNumbers(path, to_pixels)) return FlattenPath(path, to_pixels, kFlatness, band, {});
  const Transform& m = to_pixels;
  const double stretch = std::max({std::hypot(m.a, m.b), std::hypot(m.c, m.d)});
  if (!(stretch > 0) || !std::isfinite(stretch)) return {};
  Lines lines = FlattenPath(path, Transform{}, kFlatness / stretch, band, to_pixels);
  // Each axis of the pixels, and its opposite, scaled down by as much as it stretches the units, and the far box's
  // side so scaled.
  const double scale = 1 / (4 * (std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d)));
  const double most = kFarthest * scale;
  for (Line& line : lines) {
    line.closed = true;
    for (const double sign : {1.0, -1.0}) {
      CutRing(
          line.points, [&](Vec2 p) { return sign * (m.a * scale * p.x + m.c * scale * p.y + m.tx * scale); }, most);
      CutRing(
          line.points, [&](Vec2 p) { return sign * (m.b * scale * p.x + m.d * scale * p.y + m.ty * scale); }, most);
    }
    for (Vec2& point : line.points) point = to_pixels.Apply(point);
  }
  return lines;
}

}  // namespace curio::desktop::vector
