// The properties that an SVG picture's elements draw with, as CSS cascades them: given by an element's attributes, the
// rules of the picture's style sheets and its `style`, and inherited from the elements around it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/svg/document.h"

namespace curio::storage::picture {

// A fill or a stroke as given: nothing, a colour, the element's `color`, or what the element of an id paints, with the
// paint that stands for it where there is no such element.
struct PaintGiven {
  enum class Kind : std::uint8_t { kNone, kColor, kCurrent, kUrl };
  Kind kind = Kind::kNone;
  svg::Rgba color;
  std::string_view id;
  Kind fallback = Kind::kNone;
  svg::Rgba fallback_color;
};

// What lengths in percent and in ems are of: the user space of the picture, and the font.
struct LengthBasis {
  double width = 0;
  double height = 0;
  // The diagonal over the square root of two.
  double diagonal = 0;
};

// What an element draws with, as computed: every length in user units.
struct Style {
  // Inherited.
  PaintGiven fill{PaintGiven::Kind::kColor};
  double fill_opacity = 1;
  svg::FillRule fill_rule = svg::FillRule::kNonZero;
  PaintGiven stroke;
  double stroke_opacity = 1;
  svg::Pen pen;
  bool visible = true;
  svg::Rgba color;
  double font_size = 16;
  bool markers = false;
  bool paint_order = false;
  // Not inherited.
  double opacity = 1;
  bool displayed = true;
  svg::Rgba stop_color;
  bool stop_color_current = false;
  double stop_opacity = 1;
  // Kinds of what the element asks for that is not drawn: a clip path, a mask, a filter, a blend or a vector effect.
  std::vector<std::string_view> not_drawn;
  // From the element's own units to the root's: its transform after those of the elements around it.
  Transform to_root;
  // Whether its own transform could not be read, and was left out.
  bool transform_left_out = false;
};

// What an element declares, by its attributes, the rules that apply to it, and its `style`, in the order of the
// cascade: each later declaration of a property holds over the earlier.
struct Declaration {
  std::string_view name;
  std::string_view value;
};

// The element's computed style from `declared` over what it inherits from `parent`. Adds to `not_read` the name of
// each declared property that is not read.
Style Cascade(const std::vector<Declaration>& declared, const Style& parent, const LengthBasis& basis,
              std::vector<std::string_view>& not_read);

// Whether an attribute of this name is a property, which a style may give too.
bool IsProperty(std::string_view name);

}  // namespace curio::storage::picture
