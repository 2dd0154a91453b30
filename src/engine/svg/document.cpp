#include "engine/svg/document.h"

#include <algorithm>
#include <cmath>

namespace curio::svg {

std::optional<CentredArc> Centred(Vec2 start, const PathPiece& piece) {
  const Vec2 to = piece.to;
  if (start == to) return std::nullopt;
  double rx = std::abs(piece.control1.x);
  double ry = std::abs(piece.control1.y);
  if (!(rx > 0 && ry > 0) || !std::isfinite(rx) || !std::isfinite(ry)) return std::nullopt;
  const double rotation = Radians(piece.control2.x);
  const double cos = std::cos(rotation);
  const double sin = std::sin(rotation);
  // Half the way from the end to the start, along the ellipse's own axes.
  const Vec2 half = start / 2 - to / 2;
  double x1 = cos * half.x + sin * half.y;
  double y1 = -sin * half.x + cos * half.y;
  // Worked out in units of the longest of these, so that no square of them overflows however large the arc.
  const double unit = std::max({rx, ry, std::abs(x1), std::abs(y1)});
  if (!std::isfinite(unit)) return std::nullopt;
  rx /= unit;
  ry /= unit;
  x1 /= unit;
  y1 /= unit;
  // Radii too short to reach from one end to the other are scaled up until they just do.
  const double reach = (x1 / rx) * (x1 / rx) + (y1 / ry) * (y1 / ry);
  if (reach > 1) {
    rx *= std::sqrt(reach);
    ry *= std::sqrt(reach);
  }
  const double across = (rx * y1) * (rx * y1) + (ry * x1) * (ry * x1);
  double factor = across > 0 ? std::sqrt(std::max(0.0, ((rx * ry) * (rx * ry) - across) / across)) : 0;
  if (!std::isfinite(factor)) factor = 0;
  if (piece.large_arc == piece.sweep) factor = -factor;
  // The centre, along the ellipse's axes from the middle of the two ends, then in the shape's units.
  const double cx1 = factor * rx * y1 / ry;
  const double cy1 = -factor * ry * x1 / rx;
  const Vec2 middle = start / 2 + to / 2;
  CentredArc arc{{(cos * cx1 - sin * cy1) * unit + middle.x, (sin * cx1 + cos * cy1) * unit + middle.y},
                 rx * unit,
                 ry * unit,
                 rotation,
                 0,
                 0};
  arc.from = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
  const double end = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
  double turn = end - arc.from;
  if (piece.sweep && turn < 0) turn += 2 * kPi;
  if (!piece.sweep && turn > 0) turn -= 2 * kPi;
  arc.sweep = turn;
  if (!std::isfinite(arc.centre.x) || !std::isfinite(arc.centre.y) || !std::isfinite(arc.sweep)) return std::nullopt;
  return arc;
}

Transform ToPixels(const Document& document, Size size, const Rect& part) {
  const Rect& box = document.view_box;
  if (!(box.w > 0 && box.h > 0 && part.w > 0 && part.h > 0)) return {0, 0, 0, 0, 0, 0};
  // The whole picture's pixels, of which the part drawn fills `size`.
  const double width = size.w / part.w;
  const double height = size.h / part.h;
  double across = width / box.w;
  double down = height / box.h;
  double left = 0;
  double top = 0;
  const Fit& fit = document.fit;
  if (fit.keep_proportions) {
    const double scale = fit.slice ? std::max(across, down) : std::min(across, down);
    const auto offset = [](Fit::Align align, double room) {
      switch (align) {
        case Fit::Align::kMin:
          return 0.0;
        case Fit::Align::kMid:
          return room / 2;
        case Fit::Align::kMax:
          return room;
      }
      return room / 2;
    };
    left = offset(fit.x, width - scale * box.w);
    top = offset(fit.y, height - scale * box.h);
    across = down = scale;
  }
  return {across, 0, 0, down, left - box.x * across - part.x * width, top - box.y * down - part.y * height};
}

}  // namespace curio::svg
