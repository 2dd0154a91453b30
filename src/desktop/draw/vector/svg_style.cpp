/*
 * Turns an SVG element's attributes into a Style, and the picture's gradient elements into paints
 * that map each pixel to a place on a colour ramp. ReadStyle gives the properties one at a time to
 * ReadProperty, opening style attributes and class rules where they stand, so of two values for
 * one property the later wins, while opacities and transforms build up instead. Gradients indexes
 * its elements when it is made, then builds each ramp when a paint first needs it and keeps it. It
 * holds handles into the parsed document, and its paints point to its ramps, so the document must
 * outlive it and it must outlive the paints.
 */
#include "desktop/draw/vector/svg_style.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "base/svg_numbers.h"
#include "engine/scene/transform_list.h"

namespace curio::desktop::vector {
namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Text of spaces alone must end here, as substr throws when its start is past the end.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The number that `text` starts with, past any spaces, and where it ends; none if it starts with none.
std::optional<double> NumberAt(std::string_view text, std::size_t& at) {
  // Commas are passed over like spaces, so that lists such as "1, 2 3" can be read by calling this
  // again with the same `at`.
  while (at < text.size() &&
         (text[at] == ' ' || text[at] == ',' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
    ++at;
  }
  // std::from_chars takes a minus sign but no plus, so a plus is stepped over first.
  if (at < text.size() && text[at] == '+') ++at;
  double number = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
  // This also covers a number too large for a double, which is then taken as no number.
  if (error != std::errc()) return std::nullopt;
  at = static_cast<std::size_t>(end - text.data());
  return number;
}

// Only the start of the text has to be a number: "50%" gives 50, and callers that allow a
// percentage look for the sign themselves.
std::optional<double> Number(std::string_view text) {
  std::size_t at = 0;
  return NumberAt(Trimmed(text), at);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000},  {"white", 0xffffff}, {"red", 0xff0000},  {"green", 0x008000},  {"blue", 0x0000ff},
    {"yellow", 0xffff00}, {"gray", 0x808080},  {"grey", 0x808080}, {"orange", 0xffa500}, {"silver", 0xc0c0c0},
};

// Splits 0xrrggbb into channels from 0 to 1: 0xffa500 gives 1, 165 / 255 or about 0.647, and 0.
Color ColorOf(std::uint32_t rgb) {
  return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// A colour as "#rgb", "#rrggbb", "rgb(r, g, b)" or a name; none if it reads as none of them.
std::optional<Color> ColorIn(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('#')) {
    std::uint32_t rgb = 0;
    const std::string_view digits = text.substr(1);
    if (digits.size() != 3 && digits.size() != 6) return std::nullopt;
    for (const char c : digits) {
      const int digit = HexDigit(c);
      if (digit < 0) return std::nullopt;
      // A single digit stands for itself doubled, and times 17 does that: 0x8 becomes 0x88, so
      // "#f80" builds up 0xff8800, a byte at a time. Six digits come in four bits at a time.
      rgb = digits.size() == 3 ? rgb << 8 | static_cast<std::uint32_t>(digit * 17) : rgb << 4 | digit;
    }
    return ColorOf(rgb);
  }
  if (text.starts_with("rgb(")) {
    std::size_t at = 4;
    double channels[3];
    for (double& channel : channels) {
      const std::optional<double> number = NumberAt(text, at);
      if (!number) return std::nullopt;
      channel = *number / 255;
      // A percentage is of 100 instead of 255, so "50%" gives 0.5. Its sign must be stepped over,
      // or the next channel's number would not be found.
      if (at < text.size() && text[at] == '%') {
        channel = *number / 100;
        ++at;
      }
    }
    return Color{channels[0], channels[1], channels[2]};
  }
  for (const NamedColor& named : kNamedColors) {
    if (named.name == text) return ColorOf(named.rgb);
  }
  return std::nullopt;
}

// Changes `paint` only for a value that it can read, or a url without a usable id, which paints
// nothing. Any other text leaves what was inherited.
void ReadPaint(std::string_view value, PaintGiven& paint) {
  value = Trimmed(value);
  if (value == "none") {
    paint = {};
  } else if (value.starts_with("url(")) {
    const std::size_t hash = value.find('#');
    const std::size_t close = value.find(')');
    // The bracket must come after the hash, or the length of the id taken below would wrap round
    // to a huge one.
    if (hash == std::string_view::npos || close == std::string_view::npos || close < hash) {
      paint = {};
      return;
    }
    // Only the id is kept, "a" for "url(#a)". Whether such a gradient exists is found out when
    // Gradients::PaintOf looks it up.
    paint = {PaintGiven::Kind::kGradient, {}, std::string(value.substr(hash + 1, close - hash - 1))};
  } else if (const std::optional<Color> color = ColorIn(value)) {
    paint = {PaintGiven::Kind::kColor, *color, {}};
  }
}

// A number or a percentage, held within 0 to 1: "50%" gives 0.5 and "3" gives 1. `otherwise` is
// returned as it is.
double Opacity(std::string_view value, double otherwise) {
  value = Trimmed(value);
  const std::optional<double> number = Number(value);
  if (!number) return otherwise;
  return std::clamp(value.ends_with('%') ? *number / 100 : *number, 0.0, 1.0);
}

void ReadDashes(std::string_view value, Style& style) {
  // Cleared before reading, so that "none", which holds no number, ends with no dashes even where
  // a group around the element set some.
  style.pen.dashes.clear();
  std::size_t at = 0;
  while (const std::optional<double> length = NumberAt(value, at)) {
    style.pen.dashes.push_back(*length);
    while (at < value.size() && std::isalpha(static_cast<unsigned char>(value[at])) != 0) ++at;
  }
}

constexpr double kMostMiterLimit = 24;

// One property, as an attribute or a declaration of the style attribute gives it.
void ReadProperty(std::string_view name, std::string_view value, Style& style) {
  if (name == "fill") {
    ReadPaint(value, style.fill);
  } else if (name == "stroke") {
    ReadPaint(value, style.stroke);
  } else if (name == "fill-opacity") {
    style.fill_opacity = Opacity(value, style.fill_opacity);
  } else if (name == "stroke-opacity") {
    style.stroke_opacity = Opacity(value, style.stroke_opacity);
  } else if (name == "opacity") {
    // Multiplied, not replaced, as the style comes in with the opacity of the groups around: 0.5
    // within 0.5 gives 0.25. A value that cannot be read counts as 1 and changes nothing.
    style.opacity *= Opacity(value, 1);
  } else if (name == "stroke-width") {
    // A width below zero becomes zero, and one that cannot be read keeps the inherited width.
    style.pen.width = std::max(0.0, LengthOf(value, 1, style.pen.width));
  } else if (name == "fill-rule") {
    style.fill_rule = Trimmed(value) == "evenodd" ? FillRule::kEvenOdd : FillRule::kNonZero;
  } else if (name == "stroke-linecap") {
    value = Trimmed(value);
    style.pen.cap = value == "round" ? Cap::kRound : value == "square" ? Cap::kSquare : Cap::kButt;
  } else if (name == "stroke-linejoin") {
    value = Trimmed(value);
    style.pen.join = value == "round" ? Join::kRound : value == "bevel" ? Join::kBevel : Join::kMiter;
  } else if (name == "stroke-miterlimit") {
    // A miter reaches as many half widths from its corner as its limit at most, and the measure tells where a band's
    // shapes may draw by a reach of 24.5 of them.
    style.pen.miter_limit = std::clamp(Number(value).value_or(style.pen.miter_limit), 1.0, kMostMiterLimit);
  } else if (name == "stroke-dasharray") {
    ReadDashes(value, style);
  } else if (name == "stroke-dashoffset") {
    style.pen.dash_offset = LengthOf(value, 1, 0);
  } else if (name == "transform") {
    // The call stands before the && so that the list is still composed after an earlier one has
    // failed to read.
    style.transform_as_meant = ComposeTransformList(value, style.to_pixels) && style.transform_as_meant;
  } else if (name == "display" || name == "visibility") {
    value = Trimmed(value);
    if (value == "none" || value == "hidden") style.visible = false;
  }
}

// A style or a class may name styles or classes in turn, so deep at most.
constexpr int kMostWithin = 8;

// Calls `read` with each property that the element gives, in the order of its attributes: those of its style
// attribute, and of the rules for its class, where they stand among them.
template <typename Read>
void GiveProperty(std::string_view name, std::string_view value, const StyleSheet& sheet, int within, Read&& read) {
  if (name == "style" || name == "class") {
    // Ends rules that name their own class, which would otherwise call each other without end.
    // Plain properties at this depth are still read.
    if (within == kMostWithin) return;
    const auto give = [&](std::string_view property, std::string_view given) {
      GiveProperty(property, given, sheet, within + 1, read);
    };
    if (name == "style") {
      EachDeclaration(value, give);
    } else {
      sheet.EachRule(value, [&](std::string_view declarations) { EachDeclaration(declarations, give); });
    }
    return;
  }
  read(name, value);
}

// Attributes that are no property, such as an id, are passed on too, so `read` must ignore names
// that it does not know.
template <typename Read>
void ForEachProperty(const pugi::xml_node& element, const StyleSheet& sheet, Read&& read) {
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    GiveProperty(attribute.name(), attribute.value(), sheet, 0, read);
  }
}

}  // namespace

// An absent attribute and an empty one both give an empty view. The view points into the
// document's own text, so it holds only while the document does.
std::string_view LastAttribute(const pugi::xml_node& element, const char* name) {
  std::string_view found;
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    if (std::strcmp(attribute.name(), name) == 0) found = attribute.value();
  }
  return found;
}

double LengthOf(std::string_view text, double whole, double otherwise) {
  // The outer namespace is named because plain LengthOf would find this function itself.
  return curio::LengthOf(text, whole, kFontSize).value_or(otherwise);
}

void ReadStyle(const pugi::xml_node& element, const StyleSheet& sheet, Style& style) {
  // Reset for each element, as it tells of the element's own transforms alone, while to_pixels
  // goes on from the inherited one.
  style.transform_as_meant = true;
  ForEachProperty(element, sheet,
                  [&](std::string_view name, std::string_view value) { ReadProperty(name, value, style); });
}

Gradients::Gradients(const pugi::xml_node& root, Size viewport) : viewport_(viewport) {
  // Depth first, without recursion, as a hostile file may nest deep.
  for (pugi::xml_node node = root.first_child(); node;) {
    const std::string_view name = node.name();
    if (name == "linearGradient" || name == "radialGradient") {
      // emplace keeps the first gradient of an id, so later ones with the same id are ignored.
      if (const std::string_view id = node.attribute("id").value(); !id.empty()) gradients_.emplace(id, node);
    } else if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && !node.next_sibling() && node != root) node = node.parent();
    // Climbing has come back to the root, so all below it has been seen. Going on would lead to
    // the root's own siblings.
    if (!node || node == root) break;
    node = node.next_sibling();
  }
}

// Fills the cache although it is const, so threads sharing a Gradients must take turns. The sheet
// is not part of the key: a ramp keeps the stops as the sheet of its first call gave them.
const Ramp& Gradients::RampOf(const pugi::xml_node& gradient, const StyleSheet& sheet, double opacity) const {
  const auto key = std::make_pair(gradient.internal_object(), opacity);
  if (const auto found = ramps_.find(key); found != ramps_.end()) return *found->second;
  std::vector<Stop> stops;
  for (const pugi::xml_node& node : gradient.children("stop")) {
    Stop stop;
    stop.offset = std::clamp(LengthOf(node.attribute("offset").value(), 1, 0), 0.0, 1.0);
    // Offsets never go back: stops at 0.6 and then 0.3 both stand at 0.6, which gives a sharp
    // change of colour there.
    if (!stops.empty()) stop.offset = std::max(stop.offset, stops.back().offset);
    // A stop that gives no colour is black.
    PaintGiven color{PaintGiven::Kind::kColor, {0, 0, 0}, {}};
    ForEachProperty(node, sheet, [&](std::string_view name, std::string_view value) {
      if (name == "stop-color") ReadPaint(value, color);
      if (name == "stop-opacity") stop.alpha = Opacity(value, 1);
    });
    stop.color = color.color;
    stops.push_back(stop);
  }
  // The qualifier is needed as this member hides the free function of the same name.
  auto ramp = std::make_unique<Ramp>(vector::RampOf(stops, opacity));
  return *ramps_.emplace(key, std::move(ramp)).first->second;
}

// Builds a transform from pixels back to the gradient's own space, where the ramp is looked up by
// distance along a line or from a centre.
std::optional<Paint> Gradients::PaintOf(const std::string& id, const Rect& box, const Transform& to_pixels,
                                        const StyleSheet& sheet, double opacity) const {
  const auto found = gradients_.find(id);
  if (found == gradients_.end()) return std::nullopt;
  const pugi::xml_node& gradient = found->second;
  if (!gradient.child("stop")) return std::nullopt;
  // A gradient laid over the shape's box places its points in parts of the box's sides, and its radius in parts of
  // the box's diagonal over the square root of two; a gradient in user space gives them in units, or in percent of the
  // picture's. Its line or its circle stands so in the shape's units, unstretched, however long and narrow the box.
  const bool on_box = std::string_view(gradient.attribute("gradientUnits").value()) != "userSpaceOnUse";
  // Written as a negation so that a side that is not a number is refused too.
  if (on_box && !(box.w > 0 && box.h > 0)) return std::nullopt;
  const Rect space = on_box ? box : Rect{0, 0, viewport_.w, viewport_.h};
  // Places one attribute along a side. On a box from x 10, 200 wide, "0.25" and "25%" both give
  // 60. In user space "0.25" stays 0.25, and "25%" is a quarter of the viewport's side. A missing
  // or unreadable one takes the default share, `otherwise`.
  const auto place = [&](const char* name, double origin, double side, double otherwise) {
    const std::string_view value = Trimmed(gradient.attribute(name).value());
    const std::optional<double> number = Number(value);
    if (!number) return origin + otherwise * side;
    if (value.ends_with('%')) return origin + *number / 100 * side;
    return on_box ? origin + *number * side : *number;
  };
  Transform to_user;
  ComposeTransformList(gradient.attribute("gradientTransform").value(), to_user);
  // The gradient's own transform applies first and then the shape's, so the inverse leads from a
  // pixel to gradient units. It is empty where the two flatten the plane.
  const std::optional<Transform> from_pixels = (to_pixels * to_user).Inverse();
  Paint paint;
  const std::string_view spread = gradient.attribute("spreadMethod").value();
  paint.spread = spread == "reflect" ? Spread::kReflect : spread == "repeat" ? Spread::kRepeat : Spread::kPad;
  const Ramp& ramp = RampOf(gradient, sheet, opacity);
  if (std::string_view(gradient.name()) == "linearGradient") {
    const Vec2 from{place("x1", space.x, space.w, 0), place("y1", space.y, space.h, 0)};
    const Vec2 to{place("x2", space.x, space.w, 1), place("y2", space.y, space.h, 0)};
    const Vec2 along = to - from;
    const double squared = along.x * along.x + along.y * along.y;
    // With no inverse, or with both ends at one point, there is no direction to follow, and the
    // divisions below would be by zero, so one colour of the ramp covers the shape.
    if (!from_pixels || !(squared > 0)) return Paint{Paint::Kind::kColor, ramp[255], {}, {}, {}};
    paint.kind = Paint::Kind::kLinear;
    // Projects a point on the line, so that x is 0 at `from` and 1 at `to`, and y is always 0.
    // From (10, 0) to (60, 0), x is scaled by 50 / 2500 = 0.02 and moved by -0.2, so a point at 35
    // gives 0.5.
    const Transform onto{
        along.x / squared, 0, along.y / squared, 0, -(from.x * along.x + from.y * along.y) / squared, 0};
    paint.to_gradient = onto * *from_pixels;
  } else {
    const Vec2 centre{place("cx", space.x, space.w, 0.5), place("cy", space.y, space.h, 0.5)};
    // For a box of 30 by 40 this is 50 / 1.414, about 35.4, so the default radius is about 17.7.
    // For a square it is simply the side.
    const double diagonal = std::hypot(space.w, space.h) / std::sqrt(2.0);
    const double radius = place("r", 0, diagonal, 0.5);
    if (!from_pixels || !(radius > 0)) return Paint{Paint::Kind::kColor, ramp[255], {}, {}, {}};
    paint.kind = Paint::Kind::kRadial;
    // Maps the circle to one of radius 1 about the origin. With centre (50, 50) and radius 25, the
    // point (75, 50) goes to (1, 0), on the rim.
    const Transform onto{1 / radius, 0, 0, 1 / radius, -centre.x / radius, -centre.y / radius};
    paint.to_gradient = onto * *from_pixels;
  }
  // This shared pointer owns nothing and only points at the ramp held in ramps_, so copies of the
  // paint do not keep the ramp alive.
  paint.ramp = std::shared_ptr<const Ramp>(std::shared_ptr<const Ramp>{}, &ramp);
  return paint;
}

}  // namespace curio::desktop::vector
