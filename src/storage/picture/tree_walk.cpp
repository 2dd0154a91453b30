#include "storage/picture/tree_walk.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "base/text.h"
#include "storage/picture/bounds.h"
#include "storage/picture/outline.h"
#include "storage/picture/path_tracing.h"

namespace curio::storage::picture {
namespace {

// How far a stroke may reach from its outline, in half its width: a miter as far as its limit, a square end's corner
// the square root of two; a round join or end, and the inner side of every join, half the width.
double StrokeReach(const svg::Pen& pen) {
  const double corner = std::sqrt(2.0);
  return pen.join == svg::Join::kMiter ? std::max(corner, pen.miter_limit) : corner;
}

// Whether the paint lays anything, as the drawing passes over what it does not.
bool Lays(const svg::Document& document, const svg::Paint& paint, double opacity) {
  if (!(opacity > 0)) return false;
  switch (paint.kind) {
    case svg::Paint::Kind::kNone:
      return false;
    case svg::Paint::Kind::kColor:
      return paint.color.alpha > 0;
    case svg::Paint::Kind::kGradient:
      return paint.gradient < document.gradients.size() && !document.gradients[paint.gradient].stops.empty();
  }
  return true;
}

// Whether a linear gradient painted on a shape mapped into pixels by `to_pixels` stands at one place all along each
// row, as an upright one does: from a pixel to the next across, its place moves by `along` against the first column of
// the inverse of its map into pixels, which is (d, -b) over the determinant. Over the shape's box, its units are
// stretched by the box's width and by its height apart before they are mapped, which leaves it upright whatever the
// box only where each of the two stands still alone; a gradient that is upright over a square box alone is counted
// as one that runs across the rows.
bool Upright(const svg::Gradient& gradient, const Transform& to_pixels) {
  if (gradient.kind != svg::Gradient::Kind::kLinear) return false;
  const Vec2 along = gradient.end - gradient.start;
  if (gradient.in_user_space) {
    const Transform to = to_pixels * gradient.transform;
    return along.x * to.d - along.y * to.b == 0;
  }
  // Of the gradient's own transform, what the normal to its line becomes, across the box and down it.
  const Transform& own = gradient.transform;
  const double across = along.x * own.c - along.y * own.a;
  const double down = along.x * own.d - along.y * own.b;
  return to_pixels.b * across == 0 && to_pixels.d * down == 0;
}

// What painting a pixel with the paint, on a shape mapped into pixels by `to_pixels`, costs, in nanoseconds.
double PixelPaint(const svg::Document& document, const svg::Paint& paint, double opacity, const Transform& to_pixels) {
  if (paint.kind == svg::Paint::Kind::kGradient && paint.gradient < document.gradients.size()) {
    const svg::Gradient& gradient = document.gradients[paint.gradient];
    if (gradient.stops.size() > 1) {
      const auto spread = static_cast<std::size_t>(gradient.spread);
      // Where all its colours are opaque, each pixel covered whole is laid as it is.
      const bool opaque =
          opacity >= 1 && std::all_of(gradient.stops.begin(), gradient.stops.end(),
                                      [](const svg::Gradient::Stop& stop) { return stop.color.alpha >= 1; });
      // A row across which it stands still is laid in one colour.
      if (Upright(gradient, to_pixels)) return opaque ? kOpaque : kClear;
      // One out from a focus off its centre, or from a focal circle, works out each point's circle anew.
      const bool focal = gradient.kind == svg::Gradient::Kind::kRadial &&
                         (gradient.focus != gradient.centre || gradient.focal_radius > 0);
      return (gradient.kind == svg::Gradient::Kind::kLinear ? kLinear[spread] : kRadial[spread]) -
             (opaque ? kOpaqueRamp : 0) + (focal ? kFocal : 0);
    }
  }
  return paint.kind == svg::Paint::Kind::kColor && paint.color.alpha >= 1 && opacity >= 1 ? kOpaque : kClear;
}

double Area(const Rect& box) { return std::max(0.0, box.w) * std::max(0.0, box.h); }

Rect Union(const Rect& a, const Rect& b) {
  if (!(Area(a) > 0)) return b;
  if (!(Area(b) > 0)) return a;
  const double left = std::min(a.x, b.x);
  const double top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

class Walk {
 public:
  Walk(const svg::Document& document, const std::string& file, Size drawn, const Rect& part, double most_steps,
       const std::string& words)
      : document_(document),
        file_(file),
        drawn_(drawn),
        to_pixels_(svg::ToPixels(document, drawn, part)),
        most_steps_(most_steps),
        words_(words),
        fill_(drawn.w, drawn.h),
        stroke_(drawn.w, drawn.h) {
    const double pixels = drawn.w * drawn.h;
    bands_ =
        pixels > kVeryLargePixels ? kBandsOfVeryLarge : std::clamp(std::floor(pixels / kPixelsPerBand), 1.0, kBands);
    band_rows_ = std::max(1.0, drawn.h / bands_);
    pixel_cost_ = pixels > kVeryLargePixels ? kVeryLargePixelCost : 1;
    measured_.reach.assign(document.shapes.size(), {document.view_box.y, document.view_box.y + document.view_box.h});
  }

  Measured Through() {
    if (document_.shapes.size() > kMostShapes) {
      Refuse(document_.shapes[kMostShapes].line, Concat("a picture of more than ", kMostShapes, " shapes"));
      return std::move(measured_);
    }
    std::size_t segments = 0;
    for (const svg::Shape& shape : document_.shapes) {
      const std::size_t own = Segments(shape.path);
      segments += own;
      if (own > kMostSegmentsInAShape) {
        Refuse(shape.line, Concat("a shape of more than ", kMostSegmentsInAShape, " segments"));
      } else if (segments > kMostSegments) {
        Refuse(shape.line, Concat("a picture of more than ", kMostSegments, " segments"));
      }
      if (!measured_.cost.too_costly.empty()) return std::move(measured_);
    }
    // The boxes of the layers begun and not yet ended, each of what it holds so far.
    std::vector<Rect> layers;
    for (const svg::Item& item : document_.items) {
      if (!measured_.cost.too_costly.empty()) break;
      switch (item.kind) {
        case svg::Item::Kind::kShape:
          if (item.index < document_.shapes.size()) {
            const Rect box = Shape(document_.shapes[item.index], measured_.reach[item.index]);
            if (!layers.empty()) layers.back() = Union(layers.back(), box);
          }
          break;
        case svg::Item::Kind::kBeginLayer:
          layers.emplace_back();
          break;
        case svg::Item::Kind::kEndLayer:
          if (layers.empty()) break;
          const Rect box = layers.back();
          layers.pop_back();
          measured_.cost.steps += pixel_cost_ * kLayerPixel * Area(box) / kNanosecondsPerStep;
          if (!layers.empty()) layers.back() = Union(layers.back(), box);
          break;
      }
    }
    return std::move(measured_);
  }

 private:
  // Measures the shape and where it may draw, and answers the box of pixels that it covers.
  Rect Shape(const svg::Shape& shape, ShapeReach& reach) {
    const Transform to_pixels = to_pixels_ * shape.to_root;
    const bool filled = Lays(document_, shape.fill, shape.fill_opacity);
    const bool stroked = Lays(document_, shape.stroke, shape.stroke_opacity) && shape.pen.width > 0;
    // A stroke is as wide as its pen stretched, on the average, and reaches as far as it is stretched most.
    const double stretch = std::sqrt(std::abs(to_pixels.a * to_pixels.d - to_pixels.b * to_pixels.c));
    const double half = stroked ? std::min(shape.pen.width / 2 * stretch, 1e15) : 0;
    double period = 0;
    for (const double dash : shape.pen.dashes) period += std::abs(dash);
    Outline outline(drawn_, filled ? &fill_ : nullptr, stroked ? &stroke_ : nullptr, half,
                    stroked ? period * stretch : 0, shape.pen.dashes.size() / 2.0);
    TracePath(shape.path, to_pixels, outline);
    // Each band of rows that the shape reaches lays its outline and its stroke anew.
    const Rect box = outline.box();
    const double bands =
        box.h > 0 ? std::min(bands_, std::floor((box.y + box.h) / band_rows_) - std::floor(box.y / band_rows_) + 1) : 0;
    double nanoseconds = 0;
    double edges = 0;
    // What a paint costs along the rows that it spans, at its cost a pixel.
    const auto spanned = [&](Spans& spans, const svg::Paint& paint, double opacity) {
      const Spans::Spanned rows = spans.Take();
      return kRowSpanned * rows.rows + kMeeting * rows.met + kBeside * rows.beside + kRun * rows.runs +
             pixel_cost_ * (kPixelSummed + PixelPaint(document_, paint, opacity, to_pixels)) * rows.pixels;
    };
    // Each line is laid as an edge in each band of rows that it crosses, from where it begins there to where it ends.
    const auto laid_in_bands = [&](double lines, double rows) { return lines + rows / band_rows_; };
    if (filled) {
      edges += outline.pieces();
      nanoseconds += bands * (kShapePaint + kFillLine * outline.pieces()) +
                     kRamp * Ramps(shape.fill, shape.fill_opacity, box) +
                     kEdgeLaid * laid_in_bands(outline.pieces(), outline.rows()) + kRowCrossed * outline.rows() +
                     kPixelCrossed * outline.across() + spanned(fill_, shape.fill, shape.fill_opacity);
    }
    if (stroked) {
      const svg::Pen& pen = shape.pen;
      const PenInPixels in_pixels{half, pen.join == svg::Join::kRound, pen.cap, pen.dashes.size() / 2.0};
      const Laid laid = Stroke(outline, in_pixels, drawn_);
      const double pieces = 2 * outline.pieces() + laid.pieces;
      edges += pieces;
      const double rows = 2 * outline.rows() + laid.rows;
      nanoseconds +=
          bands * (kShapePaint + kStrokeLine * pieces) + kRamp * Ramps(shape.stroke, shape.stroke_opacity, box) +
          kDash * laid.dashes + kEdgeLaid * laid_in_bands(pieces, rows) + kRowCrossed * rows +
          kPixelCrossed * (2 * outline.across() + laid.across) + spanned(stroke_, shape.stroke, shape.stroke_opacity);
    }
    measured_.cost.steps += nanoseconds / kNanosecondsPerStep;
    measured_.cost.edges = std::max(measured_.cost.edges, edges);
    if (!(edges <= kMostEdgesInAShape)) {
      Refuse(shape.line,
             Concat("a shape of more than ", static_cast<std::size_t>(kMostEdgesInAShape), " edges to draw"), words_);
    } else if (!(measured_.cost.steps <= most_steps_)) {
      Refuse(shape.line, Concat("a picture of more than ", static_cast<std::size_t>(most_steps_), " steps to draw"),
             words_);
    } else if (shape.Stroked() && !(MostDashes(shape.path, shape.pen) <= static_cast<double>(svg::kMostDashes))) {
      // The drawing would lay the rest of such a stroke solid.
      Refuse(shape.line, Concat("a stroke of more than ", svg::kMostDashes, " dashes"));
    }
    Reach(shape, outline, shape.Stroked(), reach);
    return box;
  }

  // How many ramps of a gradient's colours painting `box` with the paint at that opacity makes: each band makes one for
  // each gradient and opacity that it paints, once, so one for each band of the box's rows where none was made before.
  double Ramps(const svg::Paint& paint, double opacity, const Rect& box) {
    static_assert(kBands <= 64 && kBandsOfVeryLarge <= 64, "a bit for each band");
    if (paint.kind != svg::Paint::Kind::kGradient || !(box.h > 0)) return 0;
    const auto band = [&](double y) {
      return static_cast<int>(std::clamp(std::floor(y / band_rows_), 0.0, bands_ - 1));
    };
    std::uint64_t reached = 0;
    for (int at = band(box.y); at <= band(box.y + box.h); ++at) reached |= std::uint64_t{1} << at;
    std::uint64_t& made = ramps_[{paint.gradient, opacity}];
    const std::uint64_t anew = reached & ~made;
    made |= reached;
    return std::popcount(anew);
  }

  // Where the shape may draw, in the root's units.
  void Reach(const svg::Shape& shape, const Outline& outline, bool stroked, ShapeReach& reach) const {
    const Rect& view = document_.view_box;
    const Outline::Box& box = outline.Reaches();
    if (!(box.top <= box.bottom)) {
      // A shape of no point draws nothing.
      reach = {view.y, view.y, 0, stroked};
      return;
    }
    double top = HUGE_VAL;
    double bottom = -HUGE_VAL;
    for (const Vec2 corner :
         {Vec2{box.left, box.top}, Vec2{box.right, box.top}, Vec2{box.left, box.bottom}, Vec2{box.right, box.bottom}}) {
      const double y = shape.to_root.Apply(corner).y;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    const double stroke = stroked ? shape.pen.width / 2 * StrokeReach(shape.pen) * shape.to_root.GreatestStretch() : 0;
    if (std::isfinite(top) && std::isfinite(bottom) && std::isfinite(stroke)) {
      reach = {top, bottom, stroke, stroked};
    } else {
      reach = {-HUGE_VAL, HUGE_VAL, 0, stroked};
    }
  }

  void Refuse(int line, const std::string& what, const std::string& words = "") {
    if (!measured_.cost.too_costly.empty()) return;
    measured_.cost.too_costly = Concat(file_, ':', std::max(1, line), ": ", what, words, " is left blank");
  }

  const svg::Document& document_;
  const std::string& file_;
  const Size drawn_;
  const Transform to_pixels_;
  const double most_steps_;
  const std::string& words_;
  Spans fill_;
  Spans stroke_;
  // The bands that the picture is drawn in, and the rows of each.
  double bands_;
  double band_rows_;
  // What laying a pixel costs, as a share of the cost in a picture that the caches hold.
  double pixel_cost_;
  // Of each gradient at each opacity that a shape paints, the bands in which its ramp is made so far, one bit each.
  std::map<std::pair<std::size_t, double>, std::uint64_t> ramps_;
  Measured measured_;
};

}  // namespace

Measured Measure(const svg::Document& document, const std::string& file, Size drawn, const Rect& part,
                 double most_steps, const std::string& words) {
  return Walk(document, file, drawn, part, most_steps, words).Through();
}

}  // namespace curio::storage::picture
