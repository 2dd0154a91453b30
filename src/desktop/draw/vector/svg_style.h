// How an SVG picture's elements are painted: the properties that they give and inherit, read from their attributes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/style_sheet.h"
#include "desktop/draw/vector/area_fill.h"
#include "desktop/draw/vector/paints.h"
#include "desktop/draw/vector/stroking.h"
#include "engine/scene/transform.h"

namespace curio::desktop::vector {

// A fill or a stroke as given: none, a colour, or a gradient by its id.
struct PaintGiven {
  enum class Kind { kNone, kColor, kGradient };
  Kind kind = Kind::kNone;
  Color color;
  std::string gradient;
};

// What an element paints with, as it inherits it and changes it.
struct Style {
  PaintGiven fill{PaintGiven::Kind::kColor, {0, 0, 0}, {}};
  double fill_opacity = 1;
  FillRule fill_rule = FillRule::kNonZero;
  PaintGiven stroke;
  double stroke_opacity = 1;
  // The stroke's width, dashes and offset in the element's own units.
  Stroke pen;
  // The opacity of the element and the groups around it, multiplied.
  double opacity = 1;
  bool visible = true;
  // From the element's own units to pixels, its own transforms after those of the groups around it; and whether its own
  // read as the SVG means them.
  Transform to_pixels;
  bool transform_as_meant = true;
};

// Reads what the element gives of the properties, in its attributes, its style attribute and the rules of the sheet
// for its class, over what it inherits, in the order that they stand in: its transforms among them.
void ReadStyle(const pugi::xml_node& element, const StyleSheet& sheet, Style& style);

// Of an attribute that an element may give more than once, the last.
std::string_view LastAttribute(const pugi::xml_node& element, const char* name);
// A length in pixels, read as the picture's measure reads it: with its unit, at 96 pixels to an inch, or as a
// percentage of `whole`; `otherwise` where it is no number.
double LengthOf(std::string_view text, double whole, double otherwise);

// The gradients of a picture, by id.
class Gradients {
 public:
  // Of the picture whose root is `root`, with its user space `viewport` units wide and high.
  Gradients(const pugi::xml_node& root, Size viewport);
  // The paint of the gradient for a shape that stands within `box` in its user space, which `to_pixels` maps to
  // pixels, faded by `opacity`; none where there is no such gradient or it cannot be drawn.
  std::optional<Paint> PaintOf(const std::string& id, const Rect& box, const Transform& to_pixels,
                               const StyleSheet& sheet, double opacity) const;

 private:
  const Ramp& RampOf(const pugi::xml_node& gradient, const StyleSheet& sheet, double opacity) const;

  Size viewport_;
  std::map<std::string, pugi::xml_node, std::less<>> gradients_;
  // The ramps made so far, by gradient and opacity, as the shapes of a picture share a few.
  mutable std::map<std::pair<pugi::xml_node_struct*, double>, std::unique_ptr<Ramp>> ramps_;
};

}  // namespace curio::desktop::vector
