/*
 * Builds each shape as a list of path pieces that begins with a move. Rectangles and ellipses end
 * with a close back to their starting point, while a line stays open. A shape without a positive
 * size gives an empty path, which callers must expect.
 */
#include "storage/picture/basic_shapes.h"

#include <algorithm>

namespace curio::storage::picture {
namespace {

using Kind = svg::PathPiece::Kind;

svg::PathPiece Move(Vec2 to) { return {Kind::kMove, false, false, to}; }
svg::PathPiece Line(Vec2 to) { return {Kind::kLine, false, false, to}; }
// A quarter of an ellipse, clockwise in the picture's units, y down.
svg::PathPiece Arc(double rx, double ry, Vec2 to) { return {Kind::kArc, false, true, to, {rx, ry}, {0, 0}}; }

}  // namespace

svg::Path RectPath(double x, double y, double width, double height, std::optional<double> rx,
                   std::optional<double> ry) {
  // Written as a negation so that a NaN size is refused as well.
  if (!(width > 0 && height > 0)) return {};
  // A negative radius is none given; one given alone stands for both.
  if (rx && *rx < 0) rx.reset();
  if (ry && *ry < 0) ry.reset();
  // The missing radius copies the other as given, before that is held to half its side: with a
  // width of 10, a height of 20 and only an rx of 8, the corners are 5 wide and 8 high.
  const double corner_x = std::min(rx.value_or(ry.value_or(0)), width / 2);
  const double corner_y = std::min(ry.value_or(rx.value_or(0)), height / 2);
  const double right = x + width;
  const double bottom = y + height;
  // A zero in either direction makes all four corners square.
  const bool round = corner_x > 0 && corner_y > 0;
  svg::Path path;
  path.push_back(Move({x + (round ? corner_x : 0), y}));
  if (!round) {
    path.push_back(Line({right, y}));
    path.push_back(Line({right, bottom}));
    path.push_back(Line({x, bottom}));
  } else {
    path.push_back(Line({right - corner_x, y}));
    path.push_back(Arc(corner_x, corner_y, {right, y + corner_y}));
    path.push_back(Line({right, bottom - corner_y}));
    path.push_back(Arc(corner_x, corner_y, {right - corner_x, bottom}));
    path.push_back(Line({x + corner_x, bottom}));
    path.push_back(Arc(corner_x, corner_y, {x, bottom - corner_y}));
    path.push_back(Line({x, y + corner_y}));
    path.push_back(Arc(corner_x, corner_y, {x + corner_x, y}));
  }
  // The last arc or side has led back to the start or to the corner below it, and the close names
  // the first point as its end.
  path.push_back({Kind::kClose, false, false, path.front().to});
  return path;
}

svg::Path EllipsePath(double cx, double cy, double rx, double ry) {
  if (!(rx > 0 && ry > 0)) return {};
  return {Move({cx + rx, cy}),        Arc(rx, ry, {cx, cy + ry}), Arc(rx, ry, {cx - rx, cy}),
          Arc(rx, ry, {cx, cy - ry}), Arc(rx, ry, {cx + rx, cy}), {Kind::kClose, false, false, {cx + rx, cy}}};
}

svg::Path LinePath(Vec2 from, Vec2 to) { return {Move(from), Line(to)}; }

}  // namespace curio::storage::picture
