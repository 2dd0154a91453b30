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
#include "storage/picture/style_sheet.h"

namespace curio::storage::picture {
namespace {

// The value of a shape's own attribute, the last where it is given twice, as the picture library takes it.
std::string_view Attribute(const pugi::xml_node& element, std::string_view name) {
  std::string_view value;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (attribute.name() == name) value = attribute.value();
  }
  return value;
}

// Of one element, the segments of its outline; 0 for what is not a shape.
std::optional<std::size_t> ShapeSegments(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  if (name == "path") return PathSegments(Attribute(element, "d"));
  if (name == "polyline" || name == "polygon") return CountNumbers(Attribute(element, "points")) / 2 + 1;
  if (name == "line") return 1;
  if (name == "rect" || name == "circle" || name == "ellipse") return 8;
  return std::nullopt;
}

// What a shape's lengths are measured against: the picture's own width, height and both together, and its font.
struct Basis {
  double width;
  double height;
  double both;
  double em;
};

// How much the transforms of the shape and of the groups around it enlarge it, across and down.
Vec2 Enlarged(const StyleSheet& sheet, pugi::xml_node element) {
  Vec2 scale{1, 1};
  const auto enlarge = [&](std::string_view transform) {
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
      } else if (name == "skewX" || name == "skewY") {
        // A skew stretches the other axis by as much as it leans it.
        const double lean = std::hypot(1.0, std::tan(numbers.Next() * kPi / 180));
        scale = name == "skewX" ? Vec2{scale.x, scale.y * lean} : Vec2{scale.x * lean, scale.y};
      }
      at = close + 1;
    }
  };
  for (; element; element = element.parent()) sheet.EachOwn(element, "transform", enlarge);
  return {Finite(scale.x), Finite(scale.y)};
}

// Of a stroke's dash pattern, its lengths as the library reads them, one after another.
std::string DashLengths(std::string_view pattern, const Basis& basis) {
  std::string lengths;
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t end = std::min(pattern.find_first_of(", \t\r\n", at), pattern.size());
    if (end > at) lengths += Concat(Length(pattern.substr(at, end - at), basis.both, basis.em), " ");
    at = end + 1;
  }
  return lengths;
}

// What drawing one element costs, in the steps of laying pixels; 0 for what is not a shape. Adds the edges that it is
// laid in.
double DrawingSteps(const StyleSheet& sheet, const pugi::xml_node& element, const Scale& picture, double& edges) {
  const std::string_view name = element.name();
  if (name != "path" && name != "polyline" && name != "polygon" && name != "line" && name != "rect" &&
      name != "circle" && name != "ellipse") {
    return 0;
  }
  const Vec2 enlarged = Enlarged(sheet, element);
  const Scale scale{picture.x * enlarged.x, picture.y * enlarged.y, picture.picture, picture.units};
  Outline outline(scale);
  const double em = LengthOf(sheet.Property(element, "font-size"), picture.units.h, kFontSize).value_or(kFontSize);
  const Basis basis{picture.units.w, picture.units.h, std::hypot(picture.units.w, picture.units.h) / std::sqrt(2.0),
                    em};
  const auto length = [&](std::string_view attribute, double whole) {
    return picture::Length(Attribute(element, attribute), whole, em);
  };
  if (name == "path") {
    TracePath(Attribute(element, "d"), outline);
  } else if (name == "polyline" || name == "polygon") {
    TracePoints(Attribute(element, "points"), name == "polygon", outline);
  } else if (name == "line") {
    outline.Segment({length("x1", basis.width), length("y1", basis.height)},
                    {{length("x2", basis.width), length("y2", basis.height)}});
  } else if (name == "rect") {
    TraceBox(length("x", basis.width), length("y", basis.height), length("width", basis.width),
             length("height", basis.height), outline);
  } else {
    const double rx = length(name == "circle" ? "r" : "rx", name == "circle" ? basis.both : basis.width);
    const double ry = name == "circle" ? rx : length("ry", basis.height);
    TraceBox(length("cx", basis.width) - rx, length("cy", basis.height) - ry, 2 * rx, 2 * ry, outline);
  }
  const bool filled = sheet.Property(element, "fill") != "none";
  const std::string_view stroke = sheet.Property(element, "stroke");
  const bool stroked = !stroke.empty() && stroke != "none";
  // A width that is not a number is the library's own, of one unit.
  const double half_stroke =
      stroked ? AtMost(LengthOf(sheet.Property(element, "stroke-width"), basis.both, em).value_or(1), 1e15) / 2 : 0;
  Ends ends;
  if (stroked) {
    const auto [period, dashes] = DashPattern(DashLengths(sheet.Property(element, "stroke-dasharray"), basis));
    const double across = std::max(scale.x, scale.y);
    ends = outline.Stroke(2 * half_stroke * across, sheet.Property(element, "stroke-linejoin") == "round",
                          sheet.Property(element, "stroke-linecap"), period * std::sqrt(scale.x * scale.y), dashes);
  }
  edges += outline.Edges((filled ? 1 : 0) + (stroked ? 2 : 0), ends);
  return (filled ? outline.Covered(0) : 0) + (stroked ? outline.Covered(half_stroke) : 0) +
         outline.Steps((filled ? 1 : 0) + (stroked ? 2 : 0), half_stroke, ends);
}

// What drawing the figure would cost beyond the bounds, at the shape where it first does, adding up its steps and
// keeping the most edges of a shape.
std::string Walk(const SourceFile& file, const pugi::xml_node& svg, const Scale& scale, double most_steps,
                 const std::string& drawn, PictureCost& cost) {
  if (file.text().size() > kMostBytes) {
    return Concat(file.name(), ": a picture of more than ", kMostBytes, " bytes is left blank");
  }
  StyleSheet sheet;
  std::size_t segments = 0;
  std::size_t shapes = 0;
  double& steps = cost.steps;
  const auto at = [&](const pugi::xml_node& element, const std::string& what) {
    const std::ptrdiff_t offset = element.offset_debug();
    return Concat(file.name(), ':', offset < 0 ? 1 : file.LineAt(static_cast<std::size_t>(offset)), ": ", what,
                  " is left blank");
  };
  for (pugi::xml_node element = svg.first_child(); element && element != svg;) {
    if (std::string_view(element.name()) == "style") {
      for (const pugi::xml_node text : element.children()) {
        if (text.type() == pugi::node_pcdata) sheet.Add(text.value());
      }
    }
    if (const auto outline = ShapeSegments(element)) {
      segments += *outline;
      if (++shapes > kMostShapes) return at(element, Concat("a picture of more than ", kMostShapes, " shapes"));
      if (*outline > kMostSegmentsInAShape) {
        return at(element, Concat("a shape of more than ", kMostSegmentsInAShape, " segments"));
      }
      if (segments > kMostSegments) return at(element, Concat("a picture of more than ", kMostSegments, " segments"));
      double edges = 0;
      steps += DrawingSteps(sheet, element, scale, edges);
      cost.edges = std::max(cost.edges, edges);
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

}  // namespace

PictureCost TooCostly(const SourceFile& file, const pugi::xml_node& svg, const Scale& scale, double most_steps,
                      const std::string& drawn) {
  PictureCost cost;
  cost.too_costly = Walk(file, svg, scale, most_steps, drawn, cost);
  return cost;
}

}  // namespace curio::storage::picture
