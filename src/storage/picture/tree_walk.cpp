#include "storage/picture/tree_walk.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "base/text.h"
#include "storage/picture/bounds.h"
#include "storage/picture/numbers.h"
#include "storage/picture/path_tracing.h"

namespace curio::storage::picture {
namespace {

// Of one element, the segments of its outline; 0 for what is not a shape.
std::optional<std::size_t> ShapeSegments(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  if (name == "path") return PathSegments(element.attribute("d").value());
  if (name == "polyline" || name == "polygon") return CountNumbers(element.attribute("points").value()) / 2 + 1;
  if (name == "line") return 1;
  if (name == "rect" || name == "circle" || name == "ellipse") return 8;
  return std::nullopt;
}

// A length of a shape's own attribute, which a percentage gives of the picture's `whole`.
double Length(const pugi::xml_node& element, const char* name, double whole) {
  return picture::Length(element.attribute(name).value(), whole);
}

// What a shape's style gives, or its own attribute, or else that of the nearest group around it that has either.
std::string_view Property(pugi::xml_node element, std::string_view name) {
  for (; element; element = element.parent()) {
    const std::string_view style = element.attribute("style").value();
    for (std::size_t at = style.find(name); at != std::string_view::npos; at = style.find(name, at + 1)) {
      if (at > 0 && style[at - 1] != ';' && std::isspace(static_cast<unsigned char>(style[at - 1])) == 0) continue;
      std::size_t colon = at + name.size();
      while (colon < style.size() && std::isspace(static_cast<unsigned char>(style[colon])) != 0) ++colon;
      if (colon >= style.size() || style[colon] != ':') continue;
      const std::size_t end = std::min(style.find(';', colon), style.size());
      std::string_view value = style.substr(colon + 1, end - colon - 1);
      while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())) != 0) value.remove_prefix(1);
      while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())) != 0) value.remove_suffix(1);
      return value;
    }
    if (const pugi::xml_attribute attribute = element.attribute(name.data())) return attribute.value();
  }
  return "";
}

// How much the transforms of the shape and of the groups around it enlarge it, across and down.
Vec2 Enlarged(pugi::xml_node element) {
  Vec2 scale{1, 1};
  for (; element; element = element.parent()) {
    const std::string_view transform = element.attribute("transform").value();
    for (std::size_t at = 0; at < transform.size();) {
      const std::size_t open = transform.find('(', at);
      const std::size_t close = transform.find(')', open);
      if (close == std::string_view::npos) break;
      std::string_view name = transform.substr(at, open - at);
      while (!name.empty() && (std::isspace(static_cast<unsigned char>(name.front())) != 0 || name.front() == ',')) {
        name.remove_prefix(1);
      }
      while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())) != 0) name.remove_suffix(1);
      Numbers numbers(transform.substr(open + 1, close - open - 1));
      if (name == "scale") {
        const double x = numbers.Next();
        const double y = numbers.NumberNext() ? numbers.Next() : x;
        scale = {scale.x * std::abs(x), scale.y * std::abs(y)};
      } else if (name == "matrix") {
        const double a = numbers.Next();
        const double b = numbers.Next();
        const double c = numbers.Next();
        const double d = numbers.Next();
        scale = {scale.x * std::hypot(a, b), scale.y * std::hypot(c, d)};
      }
      at = close + 1;
    }
  }
  return scale;
}

// A stroke's width, in the shape's units, which a percentage gives of the picture's width and height together.
double StrokeWidth(std::string_view width, Size units) {
  if (width.ends_with('%')) {
    const double whole = std::hypot(units.w, units.h) / std::sqrt(2.0);
    return Finite(ParseNumber(width.substr(0, width.size() - 1)).value_or(0) * whole / 100);
  }
  return Finite(Pixels(width).value_or(1));
}

// What drawing one element costs, in the steps of laying pixels; 0 for what is not a shape. Adds the edges that it is
// laid in.
double DrawingSteps(const pugi::xml_node& element, const Scale& picture, double& edges) {
  const std::string_view name = element.name();
  const Vec2 enlarged = Enlarged(element);
  const Scale scale{picture.x * enlarged.x, picture.y * enlarged.y, picture.picture, picture.units};
  Outline outline(scale);
  const double width = picture.units.w;
  const double height = picture.units.h;
  if (name == "path") {
    TracePath(element.attribute("d").value(), outline);
  } else if (name == "polyline" || name == "polygon") {
    TracePoints(element.attribute("points").value(), name == "polygon", outline);
  } else if (name == "line") {
    outline.Segment({Length(element, "x1", width), Length(element, "y1", height)},
                    {{Length(element, "x2", width), Length(element, "y2", height)}});
  } else if (name == "rect") {
    TraceBox(Length(element, "x", width), Length(element, "y", height), Length(element, "width", width),
             Length(element, "height", height), outline);
  } else if (name == "circle" || name == "ellipse") {
    const double rx = Length(element, name == "circle" ? "r" : "rx", width);
    const double ry = name == "circle" ? rx : Length(element, "ry", height);
    TraceBox(Length(element, "cx", width) - rx, Length(element, "cy", height) - ry, 2 * rx, 2 * ry, outline);
  } else {
    return 0;
  }
  const bool filled = Property(element, "fill") != "none";
  const std::string_view stroke = Property(element, "stroke");
  const bool stroked = !stroke.empty() && stroke != "none";
  const double half_stroke = stroked ? StrokeWidth(Property(element, "stroke-width"), picture.units) / 2 : 0;
  Ends ends;
  if (stroked) {
    const auto [period, dashes] = DashPattern(Property(element, "stroke-dasharray"));
    const double across = std::max(scale.x, scale.y);
    ends = outline.Stroke(2 * half_stroke * across, Property(element, "stroke-linejoin") == "round",
                          Property(element, "stroke-linecap"), period * std::sqrt(scale.x * scale.y), dashes);
  }
  edges += outline.Edges((filled ? 1 : 0) + (stroked ? 2 : 0), ends);
  return (filled ? outline.Covered(0) : 0) + (stroked ? outline.Covered(half_stroke) : 0) +
         outline.Steps((filled ? 1 : 0) + (stroked ? 2 : 0), half_stroke, ends);
}

}  // namespace

// What drawing the figure would cost beyond the bounds, at the shape where it first does.
std::string TooCostly(const SourceFile& file, const pugi::xml_node& svg, const Scale& scale, double most_steps,
                      const std::string& drawn, double& most_edges) {
  if (file.text().size() > kMostBytes) {
    return Concat(file.name(), ": a picture of more than ", kMostBytes, " bytes is left blank");
  }
  std::size_t segments = 0;
  std::size_t shapes = 0;
  double steps = 0;
  const auto at = [&](const pugi::xml_node& element, const std::string& what) {
    const std::ptrdiff_t offset = element.offset_debug();
    return Concat(file.name(), ':', offset < 0 ? 1 : file.LineAt(static_cast<std::size_t>(offset)), ": ", what,
                  " is left blank");
  };
  for (pugi::xml_node element = svg.first_child(); element && element != svg;) {
    if (const auto outline = ShapeSegments(element)) {
      segments += *outline;
      if (++shapes > kMostShapes) return at(element, Concat("a picture of more than ", kMostShapes, " shapes"));
      if (*outline > kMostSegmentsInAShape) {
        return at(element, Concat("a shape of more than ", kMostSegmentsInAShape, " segments"));
      }
      if (segments > kMostSegments) return at(element, Concat("a picture of more than ", kMostSegments, " segments"));
      double edges = 0;
      steps += DrawingSteps(element, scale, edges);
      most_edges = std::max(most_edges, edges);
      if (!(steps <= most_steps)) {
        return at(element,
                  Concat("a picture of more than ", static_cast<std::size_t>(most_steps), " steps to draw", drawn));
      }
      if (!(edges <= kMostEdgesInAShape)) {
        return at(element, Concat("a shape of more than ", static_cast<std::size_t>(kMostEdgesInAShape),
                                  " edges to draw", drawn));
      }
    }
    // Through the whole tree, without a call for each level.
    if (element.first_child()) {
      element = element.first_child();
      continue;
    }
    while (element != svg && !element.next_sibling()) element = element.parent();
    if (element != svg) element = element.next_sibling();
  }
  return "";
}

}  // namespace curio::storage::picture
