#include "storage/picture/tree_walk.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "base/style_sheet.h"
#include "base/svg_numbers.h"
#include "base/text.h"
#include "engine/scene/transform_list.h"
#include "storage/picture/bounds.h"
#include "storage/picture/path_tracing.h"
#include "storage/picture/transform.h"

namespace curio::storage::picture {
namespace {

// The value of a shape's own attribute, the last where it is given twice, as the picture library took it. The drawing
// takes the last of a property given twice, but the first of a shape's geometry, as its "d" or "x", and of its
// transform.
std::string_view Attribute(const pugi::xml_node& element, std::string_view name) {
  std::string_view value;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (attribute.name() == name) value = attribute.value();
  }
  return value;
}

// Of one element, the segments of its outline; none for what is not a shape.
std::optional<std::size_t> ShapeSegments(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  if (name == "path") return PathSegments(Attribute(element, "d"));
  if (name == "polyline" || name == "polygon") return CountNumbers(Attribute(element, "points")) / 2 + 1;
  if (name == "line") return 1;
  if (name == "rect" || name == "circle" || name == "ellipse") return 8;
  return std::nullopt;
}

// The properties that an element draws with, its own or those of the groups around it, as they are measured.
struct Properties {
  // From the element's units to the root's.
  Transform transform;
  // False where a transform is read otherwise than the SVG means, which the drawing draws nothing of.
  bool transform_as_meant = true;
  Vec2 enlarged{1, 1};
  std::string_view fill;
  std::string_view stroke;
  std::string_view stroke_width;
  std::string_view dashes;
  std::string_view join;
  std::string_view cap;
  std::string_view font_size;
};

// What a shape's lengths are measured against: the picture's own width, height and both together, its font, and where
// its units start, which a position in percent counts from.
struct Basis {
  double width;
  double height;
  double both;
  double em;
  Vec2 origin;
};

// Of a stroke's dash pattern, its lengths, one after another. The drawing reads each as a number alone, without its
// unit, and ends the pattern at the first in percent.
std::string DashLengths(std::string_view pattern, const Basis& basis) {
  std::string lengths;
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t end = std::min(pattern.find_first_of(", \t\r\n", at), pattern.size());
    if (end > at) lengths += Concat(Length(pattern.substr(at, end - at), basis.both, basis.em), " ");
    at = end + 1;
  }
  return lengths;
}

// The stroke's half width, in the shape's units; 0 if it has none.
double HalfStroke(const Properties& own, const Basis& basis) {
  if (own.stroke.empty() || own.stroke == "none") return 0;
  // A width that is not a number is taken as one unit, as the picture library took it; the drawing keeps the width
  // inherited, one unit unless a group around the shape gives another. A width in percent is of the picture's width
  // and height together here, and of one unit in the drawing.
  return AtMost(LengthOf(own.stroke_width, basis.both, basis.em).value_or(1), 1e15) / 2;
}

// How far a stroke may reach from its outline, in half its width. The picture library laid each join's inner side,
// and its outer one as far as its miter limit let it, at the point where the sides' edges cross, but no farther than
// the square root of 600 from it: where a curve turns sharply within the stroke's width, as a circle squeezed nearly
// flat by its transform, that reached well past its outline, whatever its join and miter limit. The program's own
// drawing lays an inner side no farther than half the width from the outline, and a miter out to its miter limit, of
// 4 unless the shape gives another, in half widths: this holds it up to a limit of 24.5, and the measure reads no
// `stroke-miterlimit`. A square end's corners reach less.
constexpr double kStrokeReach = 24.5;

// What drawing one shape costs, in the steps of laying pixels, traced into its outline. Adds the edges that it is laid
// in.
double DrawingSteps(const pugi::xml_node& element, const Properties& own, const Scale& scale, const Basis& basis,
                    Outline& outline, double& edges) {
  const std::string_view name = element.name();
  const double em = basis.em;
  const auto length = [&](std::string_view attribute, double whole) {
    return curio::Length(Attribute(element, attribute), whole, em);
  };
  const auto position = [&](std::string_view attribute, double whole, double origin) {
    const std::string_view value = Attribute(element, attribute);
    return curio::Length(value, whole, em) + (InPercent(value) ? origin : 0);
  };
  const double x = basis.origin.x;
  const double y = basis.origin.y;
  if (name == "path") {
    TracePath(Attribute(element, "d"), outline);
  } else if (name == "polyline" || name == "polygon") {
    TracePoints(Attribute(element, "points"), name == "polygon", outline);
  } else if (name == "line") {
    outline.Segment({position("x1", basis.width, x), position("y1", basis.height, y)},
                    {{position("x2", basis.width, x), position("y2", basis.height, y)}});
  } else if (name == "rect") {
    TraceBox(position("x", basis.width, x), position("y", basis.height, y), length("width", basis.width),
             length("height", basis.height), outline);
  } else {
    const double rx = length(name == "circle" ? "r" : "rx", name == "circle" ? basis.both : basis.width);
    const double ry = name == "circle" ? rx : length("ry", basis.height);
    TraceBox(position("cx", basis.width, x) - rx, position("cy", basis.height, y) - ry, 2 * rx, 2 * ry, outline);
  }
  const bool filled = own.fill != "none";
  const double half_stroke = HalfStroke(own, basis);
  const bool stroked = !own.stroke.empty() && own.stroke != "none";
  Ends ends;
  if (stroked) {
    const auto [period, dashes] = DashPattern(DashLengths(own.dashes, basis));
    const double across = std::max(scale.x, scale.y);
    ends = outline.Stroke(2 * half_stroke * across, own.join == "round", own.cap, period * std::sqrt(scale.x * scale.y),
                          dashes);
  }
  edges += outline.Edges((filled ? 1 : 0) + (stroked ? 2 : 0), ends);
  return (filled ? outline.Covered(0) : 0) + (stroked ? outline.Covered(half_stroke) : 0) +
         outline.Steps((filled ? 1 : 0) + (stroked ? 2 : 0), half_stroke, ends);
}

// The walk through a picture's elements in the order of the file, as the picture library read them: each group takes
// what the group around it draws with, and gives it up at its end; a shape takes its group's; and inside <defs>
// nothing is drawn and no group taken, while the end of a group there gives up the group around it all the same. The
// drawing gives up no group but at its own end, and draws nothing inside <defs>, a gradient, a <clipPath>, a <mask>, a
// <pattern>, a <symbol>, a <marker>, a <text> or another <svg>, nor inside a shape or an element that it does not
// know, nor an element that its display or visibility hides; the shapes there are measured all the same.
class Walk {
 public:
  Walk(const SourceFile& file, const Rect& view, const Scale& scale, double most_steps, const std::string& drawn)
      : file_(file), view_(view), scale_(scale), most_steps_(most_steps), drawn_(drawn) {}

  Measured Through(const pugi::xml_node& svg) {
    if (file_.text().size() > kMostBytes) {
      measured_.cost.too_costly = Concat(file_.name(), ": a picture of more than ", kMostBytes, " bytes is left blank");
      return std::move(measured_);
    }
    groups_.emplace_back();
    // Through the whole tree, without a call for each level.
    for (pugi::xml_node node = svg; measured_.cost.too_costly.empty();) {
      Enter(node);
      if (node.first_child()) {
        node = node.first_child();
        continue;
      }
      while (node != svg && !node.next_sibling()) {
        Leave(node);
        node = node.parent();
      }
      Leave(node);
      if (node == svg) break;
      node = node.next_sibling();
    }
    return std::move(measured_);
  }

 private:
  void Enter(const pugi::xml_node& node) {
    if (node.type() == pugi::node_pcdata) {
      if (in_style_) Rules(node);
      return;
    }
    if (node.type() != pugi::node_element) return;
    ++depth_;
    if (depth_ > kMostDepth) return Refuse(node, Concat("a picture nested more than ", kMostDepth, " deep"));
    if (++elements_ > kMostElements) return Refuse(node, Concat("a picture of more than ", kMostElements, " elements"));
    const std::string_view name = node.name();
    if (name == "linearGradient" || name == "radialGradient") {
      if (++gradients_ > kMostGradients) {
        return Refuse(node, Concat("a picture of more than ", kMostGradients, " gradients"));
      }
      stops_in_gradient_ = 0;
    } else if (name == "stop") {
      if (++stops_in_gradient_ > kMostStopsInAGradient) {
        return Refuse(node, Concat("a gradient of more than ", kMostStopsInAGradient, " stops"));
      }
      if (++stops_ > kMostStops) return Refuse(node, Concat("a picture of more than ", kMostStops, " gradient stops"));
    }
    if (name == "style") in_style_ = true;
    if (name == "defs") in_defs_ = true;
    if (name == "svg") {
      Take(node, groups_.back());
    } else if (name == "g" && !in_defs_) {
      Properties group = groups_.back();
      Take(node, group);
      groups_.push_back(group);
    }
    if (const auto segments = ShapeSegments(node)) Shape(node, *segments);
  }

  void Leave(const pugi::xml_node& node) {
    if (node.type() != pugi::node_element) return;
    --depth_;
    const std::string_view name = node.name();
    if (name == "style") in_style_ = false;
    if (name == "defs") in_defs_ = false;
    // A group inside <defs> was never taken up, and gives up nothing at its end.
    if (name == "g" && !in_defs_ && groups_.size() > 1) groups_.pop_back();
  }

  // Takes the rules of a run of a style sheet's text.
  void Rules(const pugi::xml_node& text) {
    switch (sheet_.Add(text.value(), kMostStyleRules)) {
      case StyleSheet::Read::kUnclosed:
        return Refuse(text, "a style rule without its closing \"}\"");
      case StyleSheet::Read::kTooMany:
        return Refuse(text, Concat("a picture of more than ", kMostStyleRules, " style rules"));
      case StyleSheet::Read::kWhole:
        return;
    }
  }

  // Takes the properties that the element gives itself, in the order of its attributes, as the drawing applies them.
  // The drawing reads a transform from the element's attribute alone, not from a style or a class.
  void Take(const pugi::xml_node& element, Properties& into) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
      Give(element, attribute.name(), attribute.value(), into, 0);
    }
  }

  void Give(const pugi::xml_node& element, std::string_view name, std::string_view value, Properties& into,
            int within) {
    if ((name == "style" || name == "class") && within == kMostStylesWithin) {
      Refuse(element, Concat("a style or class that names styles or classes more than ", kMostStylesWithin, " deep"));
      return;
    }
    if (name == "style") {
      // A declaration may name a style in turn, or a class.
      EachDeclaration(value, [&](std::string_view property, std::string_view given) {
        Give(element, property, given, into, within + 1);
      });
    } else if (name == "class") {
      comparisons_ += static_cast<double>(sheet_.rules());
      if (comparisons_ > kMostRuleComparisons) {
        Refuse(element, Concat("a picture whose elements look up their classes among more than ",
                               static_cast<std::size_t>(kMostRuleComparisons), " rules in all"));
        return;
      }
      sheet_.EachRule(value, [&](std::string_view declarations) {
        EachDeclaration(declarations, [&](std::string_view property, std::string_view given) {
          Give(element, property, given, into, within + 1);
        });
      });
    } else if (name == "transform") {
      into.transform_as_meant = ComposeTransformList(value, into.transform) && into.transform_as_meant;
      into.enlarged = Enlarged(value, into.enlarged);
    } else if (name == "fill") {
      into.fill = value;
    } else if (name == "stroke") {
      into.stroke = value;
    } else if (name == "stroke-width") {
      into.stroke_width = value;
    } else if (name == "stroke-dasharray") {
      into.dashes = value;
    } else if (name == "stroke-linejoin") {
      into.join = value;
    } else if (name == "stroke-linecap") {
      into.cap = value;
    } else if (name == "font-size") {
      into.font_size = value;
    }
  }

  void Shape(const pugi::xml_node& element, std::size_t segments) {
    segments_ += segments;
    if (++shapes_ > kMostShapes) return Refuse(element, Concat("a picture of more than ", kMostShapes, " shapes"));
    if (segments > kMostSegmentsInAShape) {
      return Refuse(element, Concat("a shape of more than ", kMostSegmentsInAShape, " segments"));
    }
    if (segments_ > kMostSegments) {
      return Refuse(element, Concat("a picture of more than ", kMostSegments, " segments"));
    }
    Properties own = groups_.back();
    Take(element, own);
    if (!measured_.cost.too_costly.empty()) return;
    const Size units = scale_.units;
    const double em = LengthOf(own.font_size, units.h, kFontSize).value_or(kFontSize);
    const Basis basis{units.w, units.h, std::hypot(units.w, units.h) / std::sqrt(2.0), em, {view_.x, view_.y}};
    const Scale scale{scale_.x * Finite(own.enlarged.x), scale_.y * Finite(own.enlarged.y), scale_.picture, units};
    Outline outline(scale);
    double edges = 0;
    double& steps = measured_.cost.steps;
    steps += DrawingSteps(element, own, scale, basis, outline, edges);
    measured_.cost.edges = std::max(measured_.cost.edges, edges);
    if (!(steps <= most_steps_)) {
      return Refuse(element,
                    Concat("a picture of more than ", static_cast<std::size_t>(most_steps_), " steps to draw", drawn_));
    }
    if (!(edges <= kMostEdgesInAShape)) {
      return Refuse(element, Concat("a shape of more than ", static_cast<std::size_t>(kMostEdgesInAShape),
                                    " edges to draw", drawn_));
    }
    if (!in_defs_) Reach(element, own, basis, outline);
  }

  // Where the shape may draw, as it is measured.
  void Reach(const pugi::xml_node& element, const Properties& own, const Basis& basis, const Outline& outline) {
    const std::string_view text = file_.text();
    const std::string_view name = element.name();
    const std::ptrdiff_t offset = element.offset_debug();
    const std::size_t begin = offset > 0 ? static_cast<std::size_t>(offset) - 1 : text.size();
    const std::size_t close = text.find('>', begin);
    if (close == std::string_view::npos || text[begin] != '<' || text.substr(begin + 1, name.size()) != name) {
      measured_.reach_known = false;
      return;
    }
    const bool stroked = !own.stroke.empty() && own.stroke != "none";
    ShapeReach reach{begin, close + 1, view_.y, view_.y + view_.h, 0, stroked};
    const Outline::Box& box = outline.Reaches();
    if (own.transform_as_meant && box.top <= box.bottom) {
      double top = HUGE_VAL;
      double bottom = -HUGE_VAL;
      for (const Vec2 corner : {Vec2{box.left, box.top}, Vec2{box.right, box.top}, Vec2{box.left, box.bottom},
                                Vec2{box.right, box.bottom}}) {
        const double y = own.transform.Apply(corner).y;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
      const double stroke = HalfStroke(own, basis) * kStrokeReach * Stretch(own.transform);
      if (std::isfinite(top) && std::isfinite(bottom) && std::isfinite(stroke))
        reach = {begin, close + 1, top, bottom, stroke, stroked};
    } else if (own.transform_as_meant) {
      // A shape of no point draws nothing.
      reach = {begin, close + 1, view_.y, view_.y, 0, stroked};
    }
    measured_.reach.push_back(reach);
  }

  void Refuse(const pugi::xml_node& node, const std::string& what) {
    if (!measured_.cost.too_costly.empty()) return;
    const std::ptrdiff_t offset = node.offset_debug();
    measured_.cost.too_costly =
        Concat(file_.name(), ':', offset < 0 ? 1 : file_.LineAt(static_cast<std::size_t>(offset)), ": ", what,
               " is left blank");
  }

  const SourceFile& file_;
  const Rect view_;
  const Scale scale_;
  const double most_steps_;
  const std::string& drawn_;
  StyleSheet sheet_;
  // What each group draws with, the root's first.
  std::vector<Properties> groups_;
  int depth_ = 0;
  std::size_t elements_ = 0;
  std::size_t gradients_ = 0;
  std::size_t stops_ = 0;
  std::size_t stops_in_gradient_ = 0;
  bool in_defs_ = false;
  bool in_style_ = false;
  std::size_t segments_ = 0;
  std::size_t shapes_ = 0;
  double comparisons_ = 0;
  Measured measured_;
};

}  // namespace

Measured TooCostly(const SourceFile& file, const pugi::xml_node& svg, const Rect& view, const Scale& scale,
                   double most_steps, const std::string& drawn) {
  return Walk(file, view, scale, most_steps, drawn).Through(svg);
}

}  // namespace curio::storage::picture
