// Lays an outline point by point: takes points in a shape's own units, maps them to pixels and flattens curves there,
// so that no chord strays more than kFlatness from the curve that it stands for.
#pragma once

#include <initializer_list>
#include <utility>

#include "base/geometry.h"
#include "desktop/draw/vector/lines.h"
#include "engine/scene/transform.h"

namespace curio::desktop::vector {

// An ellipse in a shape's own units: its centre, its radii along its own axes, and how far its x axis is turned from
// the shape's, in radians.
struct Ellipse {
  Vec2 centre;
  double rx = 0;
  double ry = 0;
  double rotation = 0;
};

class Outline {
 public:
  // Laid in the space that `to_pixels` maps to, pixels or any other, where no chord strays more than `flatness`.
  explicit Outline(const Transform& to_pixels, double flatness = kFlatness)
      : to_pixels_(to_pixels), flatness_(flatness), same_(flatness * 1e-8) {}

  // Begins a new part of the outline at `point`.
  void MoveTo(Vec2 point);
  // These draw from the current point. After Close they begin a new part where the closed one began.
  void LineTo(Vec2 point);
  void QuadTo(Vec2 control, Vec2 end);
  void CubicTo(Vec2 control1, Vec2 control2, Vec2 end);
  // Along `ellipse` from the angle `from`, where the current point lies, by `sweep` radians to `end`, which lies at
  // from + sweep and is taken as it is, so that an arc ends exactly where it was asked to.
  void ArcTo(const Ellipse& ellipse, double from, double sweep, Vec2 end);
  // Ends the current part where it began, if a part is open.
  void Close();
  // Lays the curves that lie wholly outside the band, above or below its rows or to either side of the picture, as
  // their chords, and a curve that reaches far beyond it in pieces, each laid so only where it is seen, so that the
  // points of a curve follow what is seen of it however large it is. The band is in pixels, which `to_seen` maps the
  // space laid in to. A chord crosses each row of the band as its curve does, on the same side of the picture, and
  // the pieces that are seen are the same whatever the band, so that bands of a picture lay within them the very edges
  // that the whole picture does.
  void See(const Band& band, const Transform& to_seen) {
    band_ = band;
    to_seen_ = to_seen;
    seeing_ = true;
  }

  // Keeps with each line the length along the outline of each of its segments (Line::along): a curve laid as its chord
  // where it is not seen is as long as the curve, so that what runs along it, as a dash pattern, keeps its place.
  void KeepLengths() { along_ = true; }

  Lines Take() { return std::move(lines_); }

 private:
  // The points of the open part, opening one if none is.
  std::vector<Vec2>& Open();
  // Adds the point to `points`, the open part's, the segment to it `length` long where lengths are kept.
  void Put(std::vector<Vec2>& points, Vec2 pixel, double length);
  // In pixels, from p0, which is the current point.
  void AddCubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
  void AddCubicPiece(std::vector<Vec2>& points, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
  // The piece of the ellipse centre + axis1·cos(a) + axis2·sin(a) from `from` to `to`, at most a quarter turn, which
  // ends at `end`.
  void AddArcPiece(std::vector<Vec2>& points, Vec2 centre, Vec2 axis1, Vec2 axis2, double from, double to, Vec2 end);
  // Whether a curve within the hull of `points` is laid as its chord, or in two halves.
  bool Unseen(std::initializer_list<Vec2> points) const;
  bool TooLarge(std::initializer_list<Vec2> points) const;

  Transform to_pixels_;
  double flatness_;
  bool seeing_ = false;
  bool along_ = false;
  // The cuts that the curve being laid may still be cut with where it is seen.
  int cuts_left_ = 0;
  Band band_;
  Transform to_seen_;
  // Points nearer than this on each axis are one.
  double same_;
  Lines lines_;
  // In pixels: where the current part began, and the current point.
  Vec2 start_;
  Vec2 current_;
  bool open_ = false;
};

}  // namespace curio::desktop::vector
