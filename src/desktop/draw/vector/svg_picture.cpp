#include "desktop/draw/vector/svg_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "base/svg_numbers.h"
#include "desktop/draw/vector/area_fill.h"
#include "desktop/draw/vector/flattening.h"
#include "desktop/draw/vector/stroking.h"
#include "desktop/draw/vector/svg_style.h"

namespace curio::desktop::vector {
namespace {

// The elements whose content is never drawn where it stands.
constexpr std::string_view kNotDrawn[] = {"defs",     "linearGradient", "radialGradient", "title", "desc",
                                          "metadata", "style",          "clipPath",       "mask",  "pattern",
                                          "symbol",   "marker",         "text",           "svg"};

// The view box's units in the target's pixels, and the view box.
Transform ViewOf(const pugi::xml_node& root, PixelSize size, Rect& view) {
  double box[4] = {0, 0, 0, 0};
  std::size_t count = 0;
  const std::string_view view_box = LastAttribute(root, "viewBox");
  for (std::size_t at = 0; count < 4;) {
    while (at < view_box.size() && (view_box[at] == ' ' || view_box[at] == ',')) ++at;
    const double number = LengthOf(view_box.substr(at), 0, NAN);
    if (std::isnan(number)) break;
    box[count++] = number;
    while (at < view_box.size() && view_box[at] != ' ' && view_box[at] != ',') ++at;
  }
  if (count < 4 || !(box[2] > 0 && box[3] > 0)) {
    view = {0, 0, LengthOf(LastAttribute(root, "width"), 0, size.width),
            LengthOf(LastAttribute(root, "height"), 0, size.height)};
    if (!(view.w > 0 && view.h > 0)) view = {0, 0, 1.0 * size.width, 1.0 * size.height};
    return {size.width / view.w, 0, 0, size.height / view.h, 0, 0};
  }
  view = {box[0], box[1], box[2], box[3]};
  double across = size.width / box[2];
  double down = size.height / box[3];
  double left = 0;
  double top = 0;
  const std::string_view fit = LastAttribute(root, "preserveAspectRatio");
  if (fit.find("none") == std::string_view::npos) {
    const double scale = fit.find("slice") != std::string_view::npos ? std::max(across, down) : std::min(across, down);
    const auto offset = [&](std::string_view least, std::string_view most, double room) {
      if (fit.find(least) != std::string_view::npos) return 0.0;
      if (fit.find(most) != std::string_view::npos) return room;
      return room / 2;
    };
    left = offset("xMin", "xMax", size.width - scale * box[2]);
    top = offset("YMin", "YMax", size.height - scale * box[3]);
    across = down = scale;
  }
  return {across, 0, 0, down, left - box[0] * across, top - box[1] * down};
}

class Drawing {
 public:
  // Of a picture whose view box is `view`.
  Drawing(const pugi::xml_node& root, const PixelView& target, const Rect& view)
      : target_(target), gradients_(root, {view.w, view.h}), view_(view) {}

  // Draws the picture of the root.
  void Walk(const pugi::xml_node& root, const Transform& to_pixels) {
    Style style;
    style.to_pixels = to_pixels;
    ReadStyle(root, sheet_, style);
    if (style.transform_as_meant) Walk(root, style, 0);
  }

 private:
  void Walk(const pugi::xml_node& parent, const Style& inherited, int depth) {
    for (const pugi::xml_node& element : parent.children()) {
      if (element.type() != pugi::node_element) continue;
      const std::string_view name = element.name();
      if (std::ranges::find(kNotDrawn, name) != std::end(kNotDrawn)) {
        TakeRules(element, depth);
        continue;
      }
      Style style = inherited;
      ReadStyle(element, sheet_, style);
      if (!style.visible || !style.transform_as_meant) continue;
      if (name == "g") {
        if (depth < kMostDepth) Walk(element, style, depth + 1);
      } else {
        DrawShape(element, name, style);
      }
    }
  }

  static constexpr int kMostDepth = 64;
  static constexpr std::size_t kMostRules = 1'000;

  // Takes the rules of the style sheets that the element holds, or is, for the elements after it.
  void TakeRules(const pugi::xml_node& element, int depth) {
    if (std::string_view(element.name()) == "style") {
      for (const pugi::xml_node& text : element.children()) {
        if (text.type() == pugi::node_pcdata) sheet_.Add(text.value(), kMostRules);
      }
      return;
    }
    if (depth >= kMostDepth) return;
    for (const pugi::xml_node& child : element.children()) {
      if (child.type() == pugi::node_element) TakeRules(child, depth + 1);
    }
  }

  // A length of the element's, as a part of `whole` where it is a percentage; 0 where it gives none.
  static double Length(const pugi::xml_node& element, const char* name, double whole) {
    return LengthOf(LastAttribute(element, name), whole, 0);
  }
  // A position along an axis of the view box, whose units begin at `origin`: a percentage counts from there.
  static double Position(const pugi::xml_node& element, const char* name, double whole, double origin) {
    const std::string_view value = LastAttribute(element, name);
    return (InPercent(value) ? origin : 0) + LengthOf(value, whole, 0);
  }

  Lines Outline(const pugi::xml_node& element, std::string_view name, const Transform& to_pixels) const {
    const double w = view_.w;
    const double h = view_.h;
    const auto x = [&](const char* name) { return Position(element, name, w, view_.x); };
    const auto y = [&](const char* name) { return Position(element, name, h, view_.y); };
    if (name == "path") return FlattenPath(LastAttribute(element, "d"), to_pixels);
    if (name == "rect") {
      const auto corner = [&](const char* name, double whole) -> std::optional<double> {
        const std::string_view value = LastAttribute(element, name);
        if (value.empty()) return std::nullopt;
        return LengthOf(value, whole, 0);
      };
      return FlattenRect(x("x"), y("y"), Length(element, "width", w), Length(element, "height", h), corner("rx", w),
                         corner("ry", h), to_pixels);
    }
    if (name == "circle") {
      const double r = Length(element, "r", std::hypot(w, h) / std::sqrt(2.0));
      return FlattenEllipse(x("cx"), y("cy"), r, r, to_pixels);
    }
    if (name == "ellipse") {
      return FlattenEllipse(x("cx"), y("cy"), Length(element, "rx", w), Length(element, "ry", h), to_pixels);
    }
    if (name == "line") return FlattenLine({x("x1"), y("y1")}, {x("x2"), y("y2")}, to_pixels);
    if (name == "polygon" || name == "polyline") {
      return FlattenPoints(LastAttribute(element, "points"), name == "polygon", to_pixels);
    }
    return {};
  }

  // The box of the outline in the shape's own units, which a gradient may be laid over.
  static Rect BoxOf(const Lines& lines, const Transform& to_pixels) {
    const std::optional<Transform> back = to_pixels.Inverse();
    double left = HUGE_VAL;
    double right = -HUGE_VAL;
    double top = HUGE_VAL;
    double bottom = -HUGE_VAL;
    if (!back) return {};
    for (const Line& line : lines) {
      for (const Vec2 pixel : line.points) {
        const Vec2 point = back->Apply(pixel);
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
      }
    }
    if (!(left <= right)) return {};
    return {left, top, right - left, bottom - top};
  }

  std::optional<Paint> PaintOf(const PaintGiven& given, double opacity, const Lines& lines,
                               const Transform& to_pixels) const {
    switch (given.kind) {
      case PaintGiven::Kind::kNone:
        return std::nullopt;
      case PaintGiven::Kind::kColor:
        return Paint{Paint::Kind::kColor, RampOf({{0, given.color, 1}}, opacity)[0], {}, {}, {}};
      case PaintGiven::Kind::kGradient:
        return gradients_.PaintOf(given.gradient, BoxOf(lines, to_pixels), to_pixels, sheet_, opacity);
    }
    return std::nullopt;
  }

  void Fill(const Rings& rings, FillRule rule, const Paint& paint) {
    area_.Fill(rings, rule, target_.size.width, 0, target_.size.height,
               [&](const CoveredRow& row) { PaintRow(paint, row, target_); });
  }

  void DrawShape(const pugi::xml_node& element, std::string_view name, const Style& style) {
    const Transform& to_pixels = style.to_pixels;
    const Lines lines = Outline(element, name, to_pixels);
    if (lines.empty()) return;
    if (name != "line") {
      if (const std::optional<Paint> paint =
              PaintOf(style.fill, style.opacity * style.fill_opacity, lines, to_pixels)) {
        rings_.clear();
        for (const Line& line : lines) {
          if (line.points.size() > 2) rings_.push_back(line.points);
        }
        if (!rings_.empty()) Fill(rings_, style.fill_rule, *paint);
      }
    }
    if (!(style.pen.width > 0)) return;
    if (const std::optional<Paint> paint =
            PaintOf(style.stroke, style.opacity * style.stroke_opacity, lines, to_pixels)) {
      // A stroke is as wide in pixels as its units are on average across its transform.
      const double scale = std::sqrt(std::abs(to_pixels.a * to_pixels.d - to_pixels.b * to_pixels.c));
      Stroke stroke = style.pen;
      stroke.width *= scale;
      stroke.dash_offset *= scale;
      for (double& dash : stroke.dashes) dash *= scale;
      Fill(StrokeLines(lines, stroke), FillRule::kNonZero, *paint);
    }
  }

  PixelView target_;
  StyleSheet sheet_;
  Gradients gradients_;
  Rect view_;
  AreaFill area_;
  Rings rings_;
};

}  // namespace

bool DrawSvg(std::string_view text, const PixelView& target) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default & ~pugi::parse_wnorm_attribute)) return false;
  const pugi::xml_node root = document.child("svg");
  if (!root || target.size.width <= 0 || target.size.height <= 0) return false;
  Rect view;
  const Transform to_pixels = ViewOf(root, target.size, view);
  Drawing drawing(root, target, view);
  drawing.Walk(root, to_pixels);
  return true;
}

}  // namespace curio::desktop::vector
