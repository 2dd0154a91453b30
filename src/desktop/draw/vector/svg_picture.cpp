#include "desktop/draw/vector/svg_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "desktop/draw/pixels.h"
#include "desktop/draw/vector/area_fill.h"
#include "desktop/draw/vector/flattening.h"
#include "desktop/draw/vector/paints.h"
#include "desktop/draw/vector/stroking.h"
#include "desktop/draw/vector/svg_paints.h"

namespace curio::desktop::vector {
namespace {

// Layers within layers each hold pixels of their own, so deep at most (svg::kMostLayersWithin); and a miter reaches
// svg::kMostMiterLimit half widths at most.
using svg::kMostLayersWithin;
using svg::kMostMiterLimit;
// Beyond what a shape's outline reaches, its edges are smoothed over a pixel.
constexpr double kSmoothed = 1;

class Drawing {
 public:
  Drawing(const svg::Document& document, const Transform& root_to_pixels, const PixelView& target, int top, int bottom,
          const ShapeFilter& lays)
      : document_(document),
        root_to_pixels_(root_to_pixels),
        target_(target),
        band_{0, std::max(0, top), target.size.width, std::min(bottom, target.size.height)},
        lays_(lays),
        paints_(document) {}

  void Draw() {
    if (band_.empty()) return;
    const std::vector<svg::Item>& items = document_.items;
    const std::vector<std::size_t> ends = EndsOfLayers();
    for (std::size_t at = 0; at < items.size(); ++at) {
      const svg::Item& item = items[at];
      switch (item.kind) {
        case svg::Item::Kind::kShape:
          if (Lays(item.index)) DrawShape(document_.shapes[item.index]);
          break;
        case svg::Item::Kind::kBeginLayer:
          if (!Begin(item.index < document_.layers.size() ? document_.layers[item.index].opacity : 1, at, ends[at])) {
            at = ends[at];
          }
          break;
        case svg::Item::Kind::kEndLayer:
          End();
          break;
      }
    }
    while (!levels_.empty()) End();
  }

 private:
  // A layer being drawn: its pixels over its box, or none where it fades each shape instead.
  struct Layer {
    std::vector<Pixel> pixels;
    PixelBox box;
    double opacity = 1;
  };

  bool Lays(std::size_t shape) const { return shape < document_.shapes.size() && (!lays_ || lays_(shape)); }

  // Where each layer that begins at an item ends, at the item of its end, or past the last where it has none.
  std::vector<std::size_t> EndsOfLayers() const {
    const std::vector<svg::Item>& items = document_.items;
    std::vector<std::size_t> ends(items.size(), items.size());
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < items.size(); ++at) {
      if (items[at].kind == svg::Item::Kind::kBeginLayer) open.push_back(at);
      if (items[at].kind == svg::Item::Kind::kEndLayer && !open.empty()) {
        ends[open.back()] = at;
        open.pop_back();
      }
    }
    return ends;
  }

  // The box of pixels that the shape may cover, whatever its transform: its outline's box mapped, and grown by the
  // most that its stroke and the smoothing of its edges reach beyond it.
  PixelBox Reach(const svg::Shape& shape) const {
    if (!shape.Filled() && !shape.Stroked()) return {};
    const std::optional<Rect> box = BoxOf(shape.path);
    if (!box) return {};
    const Transform to_pixels = root_to_pixels_ * shape.to_root;
    const Rect mapped = to_pixels.Bounds(*box);
    double grown = kSmoothed;
    if (shape.Stroked()) {
      const svg::Pen& pen = shape.pen;
      const double join = pen.join == svg::Join::kMiter ? std::clamp(pen.miter_limit, 1.0, kMostMiterLimit) : 1;
      grown += pen.width / 2 * std::max(join, pen.cap == svg::Cap::kSquare ? std::sqrt(2.0) : 1.0) *
               to_pixels.GreatestStretch();
    }
    const PixelBox& within = Box();
    const auto held = [](double side, int least, int most) {
      if (!(side >= least)) return least;
      return side < most ? static_cast<int>(side) : most;
    };
    const double left = std::floor(mapped.x - grown);
    const double top = std::floor(mapped.y - grown);
    const double right = std::ceil(mapped.x + mapped.w + grown);
    const double bottom = std::ceil(mapped.y + mapped.h + grown);
    if (std::isnan(left) || std::isnan(top) || std::isnan(right) || std::isnan(bottom)) return within;
    return PixelBox{held(left, within.left, within.right), held(top, within.top, within.bottom),
                    held(right, within.left, within.right), held(bottom, within.top, within.bottom)};
  }

  // The box of the pixels drawn into: the band's, or the layer's being drawn.
  const PixelBox& Box() const {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
      if (!level->pixels.empty()) return level->box;
    }
    return band_;
  }

  // Begins the layer whose items run from `begin` to `end`, over the box that its shapes may cover within the band;
  // false, for its items to be passed over, where they cover none of it.
  bool Begin(double opacity, std::size_t begin, std::size_t end) {
    opacity = Share(opacity);
    if (opacity == 0) return false;
    const int depth = static_cast<int>(
        std::count_if(levels_.begin(), levels_.end(), [](const Layer& level) { return !level.pixels.empty(); }));
    PixelBox box{0, 0, 0, 0};
    const auto add = [&](const PixelBox& reach) {
      if (reach.empty()) return;
      box = box.empty() ? reach
                        : PixelBox{std::min(box.left, reach.left), std::min(box.top, reach.top),
                                   std::max(box.right, reach.right), std::max(box.bottom, reach.bottom)};
    };
    for (std::size_t at = begin + 1; at < end; ++at) {
      const svg::Item& item = document_.items[at];
      if (item.kind == svg::Item::Kind::kShape && Lays(item.index)) add(Reach(document_.shapes[item.index]));
    }
    if (box.empty()) return false;
    Layer level;
    level.opacity = opacity;
    if (depth < kMostLayersWithin) {
      level.box = box;
      if (!spare_.empty()) {
        level.pixels = std::move(spare_.back());
        spare_.pop_back();
      }
      level.pixels.assign(static_cast<std::size_t>(box.right - box.left) * (box.bottom - box.top), 0);
    }
    levels_.push_back(std::move(level));
    return true;
  }

  // Lays the latest layer over what is below it.
  void End() {
    if (levels_.empty()) return;
    Layer level = std::move(levels_.back());
    levels_.pop_back();
    if (level.pixels.empty()) return;
    const PixelBox& box = level.box;
    const int width = box.right - box.left;
    const auto factor = static_cast<std::uint32_t>(std::lround(level.opacity * 256));
    for (int y = box.top; y < box.bottom; ++y) {
      LayOver(level.pixels.data() + static_cast<std::size_t>(y - box.top) * width, factor, width, At(box.left, y));
    }
    spare_.push_back(std::move(level.pixels));
  }

  // The pixel of the picture at (x, y) in what is drawn into, which holds it.
  Pixel* At(int x, int y) {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
      if (level->pixels.empty()) continue;
      const PixelBox& box = level->box;
      return level->pixels.data() + static_cast<std::size_t>(y - box.top) * (box.right - box.left) + (x - box.left);
    }
    return target_.Row(y) + x;
  }

  // The opacity of the layers too deep to hold pixels of their own, which each shape is faded by.
  double Fade() const {
    double fade = 1;
    for (auto level = levels_.rbegin(); level != levels_.rend() && level->pixels.empty(); ++level) {
      fade *= level->opacity;
    }
    return fade;
  }

  // Lays the paint where the rings cover the pixels of the band, and of the layer being drawn.
  void Fill(const Rings& rings, FillRule rule, const Paint& paint) {
    const PixelBox box = Box();
    area_.Fill(rings, rule, target_.size.width, box.top, box.bottom, [&](CoveredRow row) {
      const int left = std::max(row.left, box.left);
      const int right = std::min(row.left + row.count, box.right);
      if (left >= right) return;
      row.levels += left - row.left;
      row.count = right - left;
      row.left = left;
      PaintRow(paint, row, At(left, row.y));
    });
  }

  void DrawShape(const svg::Shape& shape) {
    const bool fills = shape.Filled();
    const bool strokes = shape.Stroked();
    if (!fills && !strokes) return;
    const Transform to_pixels = root_to_pixels_ * shape.to_root;
    const double fade = Fade();
    // The rows drawn into, across the picture: curves and dashes are laid finely only where they are seen.
    const PixelBox box = Box();
    const Band band{1.0 * box.top, 1.0 * box.bottom, 1.0 * target_.size.width};
    if (fills) {
      if (const std::optional<Paint> paint =
              paints_.PaintOf(shape.fill, fade * shape.fill_opacity, shape.path, to_pixels)) {
        rings_.clear();
        for (Line& line : FlattenPath(shape.path, to_pixels, band)) {
          if (line.points.size() > 2) rings_.push_back(std::move(line.points));
        }
        if (!rings_.empty()) {
          Fill(rings_, shape.fill_rule == svg::FillRule::kEvenOdd ? FillRule::kEvenOdd : FillRule::kNonZero, *paint);
        }
      }
    }
    if (strokes) {
      if (const std::optional<Paint> paint =
              paints_.PaintOf(shape.stroke, fade * shape.stroke_opacity, shape.path, to_pixels)) {
        if (shape.pen.miter_limit <= kMostMiterLimit) {
          Fill(StrokePath(shape.path, shape.pen, to_pixels, band), FillRule::kNonZero, *paint);
        } else {
          svg::Pen pen = shape.pen;
          pen.miter_limit = kMostMiterLimit;
          Fill(StrokePath(shape.path, pen, to_pixels, band), FillRule::kNonZero, *paint);
        }
      }
    }
  }

  const svg::Document& document_;
  Transform root_to_pixels_;
  PixelView target_;
  PixelBox band_;
  const ShapeFilter& lays_;
  SvgPaints paints_;
  std::vector<Layer> levels_;
  // The pixels of the layers laid so far, kept for the next, so that the memory of each is not asked for again.
  std::vector<std::vector<Pixel>> spare_;
  AreaFill area_;
  Rings rings_;
};

}  // namespace

void DrawSvg(const svg::Document& document, const Transform& root_to_pixels, const PixelView& target, int top,
             int bottom, const ShapeFilter& lays) {
  Drawing(document, root_to_pixels, target, top, bottom, lays).Draw();
}

}  // namespace curio::desktop::vector
