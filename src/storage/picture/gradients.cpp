/*
 * Turns a gradient element of the SVG tree into a `svg::Gradient` appended to the document, and
 * hands back its index there. The element and the gradients that it refers to form a chain,
 * nearest first, which is searched for each attribute and then for stops. The units are settled
 * before any coordinate, since they decide how lengths and defaults are read. A map from element
 * to index makes a second request for the same element return the first result, so its warnings
 * are not told again.
 */
#include "storage/picture/gradients.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "base/svg_numbers.h"
#include "base/text.h"
#include "engine/scene/transform_list.h"

namespace curio::storage::picture {
namespace {

// A gradient may take its stops and attributes from another, and that from another, so many deep at most.
constexpr int kMostGradientReferences = 16;

}  // namespace

std::size_t Gradients::At(const pugi::xml_node& element) {
  if (const auto found = read_.find(element.internal_object()); found != read_.end()) {
    return found->second;
  }
  std::vector<pugi::xml_node> chain{element};
  for (;;) {
    const std::string_view href = Reference(chain.back());
    if (!href.starts_with('#')) break;
    const pugi::xml_node found = tree_.Find(href.substr(1));
    if (!found || !IsGradient(found)) break;
    // The chain may hold the element and 16 references; a further one, or one already in the
    // chain, ends it, and what was gathered so far still serves.
    if (std::ranges::find(chain, found) != chain.end() ||
        chain.size() > static_cast<std::size_t>(kMostGradientReferences)) {
      tree_.Tell(element, Concat("a gradient whose references run in a circle, or more than ", kMostGradientReferences,
                                 " deep, takes them only so far"));
      break;
    }
    chain.push_back(found);
  }
  // Of each attribute, the first of the chain's that gives it.
  const auto attribute = [&](std::string_view name) -> std::optional<std::string_view> {
    // An attribute that is given but unreadable still ends the search, so its default applies, not
    // the value of a gradient further along.
    for (const pugi::xml_node& each : chain) {
      if (Given(each, name)) return Attribute(each, name);
    }
    return std::nullopt;
  };
  svg::Gradient gradient;
  // The kind comes from the element itself, never from the chain.
  gradient.kind = Named(element, "radialGradient") ? svg::Gradient::Kind::kRadial : svg::Gradient::Kind::kLinear;
  gradient.in_user_space = Trim(attribute("gradientUnits").value_or("")) == "userSpaceOnUse";
  const std::string_view spread = Trim(attribute("spreadMethod").value_or(""));
  gradient.spread = spread == "reflect"  ? svg::Spread::kReflect
                    : spread == "repeat" ? svg::Spread::kRepeat
                                         : svg::Spread::kPad;
  if (const std::optional<std::string_view> transform = attribute("gradientTransform")) {
    Transform own;
    // Composed apart, so that a list that fails or overflows leaves the gradient's transform as it
    // was.
    if (ComposeTransformList(*transform, own) && std::isfinite(own.a) && std::isfinite(own.b) && std::isfinite(own.c) &&
        std::isfinite(own.d) && std::isfinite(own.tx) && std::isfinite(own.ty)) {
      gradient.transform = own;
    } else {
      tree_.Tell(element, "a transform that is not read is left out");
    }
  }
  const Style style = tree_.StyleAt(element);
  // A place along one side, in the units of the gradient, which it takes where none is given.
  const auto place = [&](std::string_view name, double whole, double otherwise) {
    const std::optional<std::string_view> value = attribute(name);
    const std::optional<LengthGiven> given = value ? ReadLength(*value) : std::nullopt;
    // Defaults are fractions: an absent `x2` is 1 in units of the shape's box, but the full width,
    // 1 * w, in user space.
    if (!given) return gradient.in_user_space ? otherwise * whole : otherwise;
    if (!gradient.in_user_space) {
      return given->unit == LengthGiven::Unit::kPercent ? given->number / 100 : given->number;
    }
    return UserUnits(*given, whole, style.font_size).value_or(otherwise * whole);
  };
  const double w = tree_.basis().width;
  const double h = tree_.basis().height;
  const double diagonal = tree_.basis().diagonal;
  if (gradient.kind == svg::Gradient::Kind::kLinear) {
    gradient.start = {place("x1", w, 0), place("y1", h, 0)};
    gradient.end = {place("x2", w, 1), place("y2", h, 0)};
  } else {
    gradient.centre = {place("cx", w, 0.5), place("cy", h, 0.5)};
    gradient.radius = std::max(0.0, place("r", diagonal, 0.5));
    // Without `fx` or `fy` the focus falls on the centre, so the centre must be read first.
    gradient.focus = {attribute("fx") ? place("fx", w, 0) : gradient.centre.x,
                      attribute("fy") ? place("fy", h, 0) : gradient.centre.y};
    gradient.focal_radius = std::max(0.0, place("fr", diagonal, 0));
  }
  // The stops of the first of the chain that has any.
  for (const pugi::xml_node& each : chain) {
    if (!each.child("stop")) continue;
    // A stop inherits from the gradient that holds it, which may not be the one asked for.
    const Style around = each == element ? style : tree_.StyleAt(each);
    for (const pugi::xml_node stop : each.children("stop")) {
      const Style own = tree_.StyleOf(stop, around, false);
      svg::Gradient::Stop read;
      const std::optional<LengthGiven> offset = ReadLength(Attribute(stop, "offset"));
      if (offset && (offset->unit == LengthGiven::Unit::kNone || offset->unit == LengthGiven::Unit::kPercent)) {
        read.offset =
            std::clamp(offset->unit == LengthGiven::Unit::kPercent ? offset->number / 100 : offset->number, 0.0, 1.0);
      }
      // Offsets never fall: stops at 0.6 and then 0.4 are both laid at 0.6.
      if (!gradient.stops.empty()) read.offset = std::max(read.offset, gradient.stops.back().offset);
      read.color = own.stop_color_current ? own.color : own.stop_color;
      // The opacity multiplies the colour's own alpha: 0.5 and 0.5 give 0.25.
      read.color.alpha *= own.stop_opacity;
      gradient.stops.push_back(read);
    }
    break;
  }
  // Taken before the append, the size is the new gradient's index, which stays right when later
  // appends move the storage.
  const std::size_t index = document_.gradients.size();
  document_.gradients.push_back(std::move(gradient));
  read_.emplace(element.internal_object(), index);
  return index;
}

}  // namespace curio::storage::picture
