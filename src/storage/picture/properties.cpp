/*
 * Works out the style that an element is drawn with from its declarations and its parent's style.
 * Cascade starts from a copy of the parent's, finds each name through PropertyNamed and hands the
 * values to Apply, the font's size and colour in a first pass and the rest in a second. The Read
 * functions answer none for a value that they cannot read, and Take then leaves the style as it
 * stood, so that an earlier declaration or the inherited value holds. Names that are not known go
 * back to the caller, and effects that are known but not drawn are noted in the style.
 */
#include "storage/picture/properties.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "base/svg_numbers.h"
#include "base/text.h"
#include "engine/scene/transform_list.h"
#include "storage/picture/css_color.h"

namespace curio::storage::picture {
namespace {

// What a declaration changes, rather than its name: the four marker names share one value, and all
// the names that change nothing share kNoDrawing. A new value needs its name in kProperties and
// its case in Apply.
enum class Property : std::uint8_t {
  kFill,
  kFillOpacity,
  kFillRule,
  kStroke,
  kStrokeOpacity,
  kStrokeWidth,
  kLinecap,
  kLinejoin,
  kMiterLimit,
  kDashArray,
  kDashOffset,
  kOpacity,
  kVisibility,
  kDisplay,
  kColor,
  kFontSize,
  kTransform,
  kStopColor,
  kStopOpacity,
  kClipPath,
  kMask,
  kFilter,
  kMarker,
  kPaintOrder,
  kVectorEffect,
  kBlend,
  kNoDrawing,
};

struct Named {
  std::string_view name;
  Property property;
};
constexpr Named kProperties[] = {
    {"fill", Property::kFill},
    {"fill-opacity", Property::kFillOpacity},
    {"fill-rule", Property::kFillRule},
    {"stroke", Property::kStroke},
    {"stroke-opacity", Property::kStrokeOpacity},
    {"stroke-width", Property::kStrokeWidth},
    {"stroke-linecap", Property::kLinecap},
    {"stroke-linejoin", Property::kLinejoin},
    {"stroke-miterlimit", Property::kMiterLimit},
    {"stroke-dasharray", Property::kDashArray},
    {"stroke-dashoffset", Property::kDashOffset},
    {"opacity", Property::kOpacity},
    {"visibility", Property::kVisibility},
    {"display", Property::kDisplay},
    {"color", Property::kColor},
    {"font-size", Property::kFontSize},
    {"transform", Property::kTransform},
    {"stop-color", Property::kStopColor},
    {"stop-opacity", Property::kStopOpacity},
    {"clip-path", Property::kClipPath},
    {"mask", Property::kMask},
    {"filter", Property::kFilter},
    {"marker", Property::kMarker},
    {"marker-start", Property::kMarker},
    {"marker-mid", Property::kMarker},
    {"marker-end", Property::kMarker},
    {"paint-order", Property::kPaintOrder},
    {"vector-effect", Property::kVectorEffect},
    {"mix-blend-mode", Property::kBlend},
};

// Properties read but changing nothing that is drawn: of text, of hints to a drawing, of what is not drawn; one
// after another, a space between.
constexpr std::string_view kNoDrawing =
    "alignment-baseline baseline-shift clip clip-rule color-interpolation color-interpolation-filters "
    "color-profile color-rendering cursor direction dominant-baseline enable-background flood-color "
    "flood-opacity font font-family font-feature-settings font-kerning font-size-adjust font-stretch "
    "font-style font-variant font-variant-caps font-variant-ligatures font-variant-numeric "
    "font-variant-east-asian font-variation-settings font-weight glyph-orientation-horizontal "
    "glyph-orientation-vertical image-rendering inline-size isolation kerning letter-spacing "
    "lighting-color line-height overflow pointer-events shape-inside shape-margin shape-padding "
    "shape-rendering solid-color solid-opacity text-align text-anchor text-decoration text-indent "
    "text-orientation text-rendering text-transform unicode-bidi white-space word-spacing writing-mode";

// The table is built once, at the first call, and its keys are views into string constants, which
// last as long as the program. Names are matched exactly as given, neither trimmed nor lowered.
std::optional<Property> PropertyNamed(std::string_view name) {
  static const std::unordered_map<std::string_view, Property> kByName = [] {
    std::unordered_map<std::string_view, Property> by_name;
    for (const Named& named : kProperties) by_name.emplace(named.name, named.property);
    for (std::size_t at = 0; at < kNoDrawing.size();) {
      // The last name has no space after it, so that find answers npos, which min brings down to
      // the list's size; `at` then passes the end and the loop stops.
      const std::size_t end = std::min(kNoDrawing.find(' ', at), kNoDrawing.size());
      by_name.emplace(kNoDrawing.substr(at, end - at), Property::kNoDrawing);
      at = end + 1;
    }
    return by_name;
  }();
  const auto found = kByName.find(name);
  if (found == kByName.end()) return std::nullopt;
  return found->second;
}

std::string Lower(std::string_view value) { return ToLower(Trim(value)); }

// A colour or the element's `color`.
std::optional<PaintGiven> ColorPaint(std::string_view value) {
  const std::optional<CssColor> color = ReadColor(value);
  if (!color) return std::nullopt;
  // The colour is carried along even where the kind is kCurrent; the kind tells which of the two
  // counts.
  return PaintGiven{color->current ? PaintGiven::Kind::kCurrent : PaintGiven::Kind::kColor, color->rgba};
}

// Reads `none`, a colour, or a reference with an optional fallback after it. From `url("#sky")
// red` the target is `"#sky"`, then `#sky` without its quotes, the id is `sky`, and the fallback
// is the colour red.
std::optional<PaintGiven> ReadPaint(std::string_view value) {
  value = Trim(value);
  if (Lower(value) == "none") return PaintGiven{};
  if (!value.starts_with("url(")) return ColorPaint(value);
  const std::size_t close = value.find(')');
  if (close == std::string_view::npos) return std::nullopt;
  // The 4 is the length of `url(`, so that the target is what lies between the brackets.
  std::string_view target = Trim(value.substr(4, close - 4));
  if (target.size() >= 2 && (target.front() == '"' || target.front() == '\'') && target.back() == target.front()) {
    target = target.substr(1, target.size() - 2);
  }
  PaintGiven paint{PaintGiven::Kind::kUrl};
  // Of another file's element, none is found: no element has an empty id.
  if (target.starts_with('#')) paint.id = target.substr(1);
  const std::string_view fallback = Trim(value.substr(close + 1));
  if (fallback.empty()) return paint;
  // A fallback of `none` gives the same paint as no fallback at all: both leave those fields as
  // PaintGiven sets them.
  if (Lower(fallback) == "none") return paint;
  const std::optional<PaintGiven> color = ColorPaint(fallback);
  // A fallback that cannot be read spoils the whole value, the reference too, so the paint
  // declared or inherited before it stays.
  if (!color) return std::nullopt;
  paint.fallback = color->kind;
  paint.fallback_color = color->color;
  return paint;
}

// An opacity, as a number or in percent, held from 0 to 1.
std::optional<double> ReadOpacity(std::string_view value) {
  const std::optional<LengthGiven> given = ReadLength(value);
  if (!given) return std::nullopt;
  // `40%` gives 0.4, and `150%` is held at 1. A number with any other unit is refused below rather
  // than taken as a plain one.
  if (given->unit == LengthGiven::Unit::kPercent) return std::clamp(given->number / 100, 0.0, 1.0);
  if (given->unit != LengthGiven::Unit::kNone) return std::nullopt;
  return std::clamp(given->number, 0.0, 1.0);
}

// `whole` is the length that a percentage is of, and `em` the font size that ems are of. The sign
// is tested before the conversion, so a negative length is refused in whatever unit it is written.
std::optional<double> ReadNonNegative(std::string_view value, double whole, double em) {
  const std::optional<LengthGiven> given = ReadLength(value);
  if (!given || given->number < 0) return std::nullopt;
  return UserUnits(*given, whole, em);
}

// None means that the list cannot be read and the dashes before it stay; an empty list means a
// solid stroke, and replaces them. One bad or negative length refuses the whole list.
std::optional<std::vector<double>> ReadDashes(std::string_view value, double whole, double em) {
  if (Lower(value) == "none") return std::vector<double>{};
  std::vector<double> dashes;
  double sum = 0;
  for (std::size_t at = 0; at < value.size();) {
    const std::size_t end = std::min(value.find_first_of(", \t\r\n", at), value.size());
    // Separators may follow one another, as the comma and the space in `5, 3` do; the empty
    // stretch between them is no dash and is passed over.
    if (end > at) {
      const std::optional<double> dash = ReadNonNegative(value.substr(at, end - at), whole, em);
      if (!dash) return std::nullopt;
      dashes.push_back(*dash);
      sum += *dash;
    }
    at = end + 1;
  }
  // A value of nothing but separators is no list, which differs from `none`: it leaves the earlier
  // dashes in place.
  if (dashes.empty()) return std::nullopt;
  // A pattern of no length, or one too long to add up, is drawn solid.
  if (!(sum > 0) || !std::isfinite(sum)) return std::vector<double>{};
  if (dashes.size() % 2 == 1) dashes.insert(dashes.end(), dashes.begin(), dashes.end());
  return dashes;
}

// A font's size, of the font around it in percent or in ems, or by its name.
std::optional<double> ReadFontSize(std::string_view value, double inherited) {
  // The names give fixed sizes whatever the font around is, while `larger` and `smaller` scale the
  // inherited one: from 16, `larger` gives 19.2. Anything else is read as a length, where both
  // `150%` and `1.5em` of an inherited 16 give 24.
  const std::string name = Lower(value);
  static constexpr std::pair<std::string_view, double> kSizes[] = {
      {"xx-small", 9}, {"x-small", 10}, {"small", 13},    {"medium", 16},
      {"large", 18},   {"x-large", 24}, {"xx-large", 32}, {"xxx-large", 48},
  };
  for (const auto& [size_name, size] : kSizes) {
    if (name == size_name) return size;
  }
  if (name == "larger") return inherited * 1.2;
  if (name == "smaller") return inherited / 1.2;
  return ReadNonNegative(value, inherited, inherited);
}

// Stores a value only if one was read. Apply relies on this to let a faulty declaration pass
// without wiping out what an earlier one set.
template <typename Value>
void Take(std::optional<Value> read, Value& into) {
  if (read) into = *read;
}

// One declaration, which changes nothing where its value is not read.
void Apply(Property property, std::string_view value, const Style& parent, const LengthBasis& basis, Style& style) {
  // No keyword is longer than this.
  constexpr std::size_t kLongestKeyword = 16;
  // The keyword is a lowered copy for comparing with names, and long values such as transform
  // lists are not copied for it. The readers are given `value` itself, so that they see it whole.
  const std::string keyword = value.size() <= kLongestKeyword ? Lower(value) : std::string();
  // In Cascade's second pass this is already the element's own font size, not its parent's.
  const double em = style.font_size;
  switch (property) {
    case Property::kFill:
      // The style began as a copy of the parent's, but an earlier declaration of the same element
      // may have changed it since, so `inherit` has to copy from the parent again. The same holds
      // in the cases below.
      if (keyword == "inherit") return void(style.fill = parent.fill);
      return Take(ReadPaint(value), style.fill);
    case Property::kStroke:
      if (keyword == "inherit") return void(style.stroke = parent.stroke);
      return Take(ReadPaint(value), style.stroke);
    case Property::kFillOpacity:
      if (keyword == "inherit") return void(style.fill_opacity = parent.fill_opacity);
      return Take(ReadOpacity(value), style.fill_opacity);
    case Property::kStrokeOpacity:
      if (keyword == "inherit") return void(style.stroke_opacity = parent.stroke_opacity);
      return Take(ReadOpacity(value), style.stroke_opacity);
    case Property::kOpacity:
      if (keyword == "inherit") return void(style.opacity = parent.opacity);
      return Take(ReadOpacity(value), style.opacity);
    case Property::kStopOpacity:
      if (keyword == "inherit") return void(style.stop_opacity = parent.stop_opacity);
      return Take(ReadOpacity(value), style.stop_opacity);
    case Property::kFillRule:
      // A keyword that matches none of these changes nothing, as with the caps, the joins and the
      // visibility below.
      if (keyword == "inherit") style.fill_rule = parent.fill_rule;
      if (keyword == "nonzero") style.fill_rule = svg::FillRule::kNonZero;
      if (keyword == "evenodd") style.fill_rule = svg::FillRule::kEvenOdd;
      return;
    case Property::kStrokeWidth:
      if (keyword == "inherit") return void(style.pen.width = parent.pen.width);
      // A percentage of a stroke's width is of the basis's diagonal, as it is for the dashes and
      // their offset.
      return Take(ReadNonNegative(value, basis.diagonal, em), style.pen.width);
    case Property::kLinecap:
      if (keyword == "inherit") style.pen.cap = parent.pen.cap;
      if (keyword == "butt") style.pen.cap = svg::Cap::kButt;
      if (keyword == "round") style.pen.cap = svg::Cap::kRound;
      if (keyword == "square") style.pen.cap = svg::Cap::kSquare;
      return;
    case Property::kLinejoin:
      if (keyword == "inherit") style.pen.join = parent.pen.join;
      if (keyword == "miter") style.pen.join = svg::Join::kMiter;
      if (keyword == "round") style.pen.join = svg::Join::kRound;
      if (keyword == "bevel") style.pen.join = svg::Join::kBevel;
      return;
    case Property::kMiterLimit: {
      if (keyword == "inherit") return void(style.pen.miter_limit = parent.pen.miter_limit);
      const std::optional<LengthGiven> limit = ReadLength(value);
      // The limit is a plain number of at least 1; one with a unit or in percent, or a smaller
      // one, is passed over and the limit before it stays.
      if (limit && limit->unit == LengthGiven::Unit::kNone && limit->number >= 1) style.pen.miter_limit = limit->number;
      return;
    }
    case Property::kDashArray:
      if (keyword == "inherit") return void(style.pen.dashes = parent.pen.dashes);
      return Take(ReadDashes(value, basis.diagonal, em), style.pen.dashes);
    case Property::kDashOffset: {
      if (keyword == "inherit") return void(style.pen.dash_offset = parent.pen.dash_offset);
      if (const std::optional<LengthGiven> offset = ReadLength(value)) {
        // An offset may be negative, so it is converted directly instead of through
        // ReadNonNegative, which would refuse it.
        Take(UserUnits(*offset, basis.diagonal, em), style.pen.dash_offset);
      }
      return;
    }
    case Property::kVisibility:
      if (keyword == "inherit") style.visible = parent.visible;
      if (keyword == "visible") style.visible = true;
      if (keyword == "hidden" || keyword == "collapse") style.visible = false;
      return;
    case Property::kDisplay:
      if (keyword == "inherit") return void(style.displayed = parent.displayed);
      // Any value but `none` displays the element, so that a later `block` undoes an earlier
      // `none`.
      style.displayed = keyword != "none";
      return;
    case Property::kColor: {
      if (keyword == "inherit") return void(style.color = parent.color);
      const std::optional<CssColor> color = ReadColor(value);
      // The current colour is this very property, so here it can only mean the parent's; taking
      // the style's own would give what an earlier declaration had set.
      if (color) style.color = color->current ? parent.color : color->rgba;
      return;
    }
    case Property::kFontSize:
      if (keyword == "inherit") return void(style.font_size = parent.font_size);
      // Relative sizes are of the parent's font, not of the style's, so that declarations do not
      // pile up: with a parent of 10, `3em` and then `2em` give 20, not 60.
      return Take(ReadFontSize(value, parent.font_size), style.font_size);
    case Property::kTransform: {
      Transform own;
      if (keyword == "none" || Trim(value).empty()) {
        style.to_root = parent.to_root;
        style.transform_left_out = false;
      } else if (ComposeTransformList(value, own)) {
        // Composed from the parent's transform and not from the style's, so that a second
        // declaration replaces the first instead of being added to it.
        style.to_root = parent.to_root * own;
        style.transform_left_out = false;
      } else {
        // The list could not be composed: `to_root` stays as it was, and the flag tells of it
        // until a later declaration that can be read clears it.
        style.transform_left_out = true;
      }
      return;
    }
    case Property::kStopColor: {
      if (keyword == "inherit") {
        style.stop_color = parent.stop_color;
        style.stop_color_current = parent.stop_color_current;
        return;
      }
      if (const std::optional<CssColor> color = ReadColor(value)) {
        style.stop_color = color->rgba;
        // The current colour is kept as a flag here and not resolved, unlike in `color` itself.
        style.stop_color_current = color->current;
      }
      return;
    }
    case Property::kClipPath:
    case Property::kMask:
    case Property::kFilter:
      if (keyword != "none" && keyword != "inherit") {
        style.not_drawn.push_back(property == Property::kClipPath ? "clip-path"
                                  : property == Property::kMask   ? "mask"
                                                                  : "filter");
      }
      return;
    case Property::kMarker:
      style.markers = keyword == "inherit" ? parent.markers : keyword != "none";
      return;
    case Property::kPaintOrder:
      // Painting the fill first is the usual order, so `fill` alone counts as `normal` does; other
      // values, such as `stroke`, set the flag.
      style.paint_order = keyword == "inherit" ? parent.paint_order : keyword != "normal" && keyword != "fill";
      return;
    case Property::kVectorEffect:
      if (keyword != "none") style.not_drawn.push_back("vector-effect");
      return;
    case Property::kBlend:
      if (keyword != "normal") style.not_drawn.push_back("mix-blend-mode");
      return;
    case Property::kNoDrawing:
      return;
  }
}

}  // namespace

// True also for the names that change nothing drawn, as they are in the same table.
bool IsProperty(std::string_view name) { return PropertyNamed(name).has_value(); }

// Later declarations overwrite earlier ones of the same property, so `declared` has to come with
// the strongest last. `not_read` is added to and not cleared, so that one list can serve many
// elements; it holds views, and the text of the names must outlive it.
Style Cascade(const std::vector<Declaration>& declared, const Style& parent, const LengthBasis& basis,
              std::vector<std::string_view>& not_read) {
  Style style = parent;
  // From here to the flag of the transform, what an element does not inherit is set back to its
  // start. What is not reset, such as the paints, the pen and `to_root`, carries on from the
  // parent unless declared.
  style.opacity = 1;
  style.displayed = true;
  style.stop_color = {};
  style.stop_color_current = false;
  style.stop_opacity = 1;
  style.not_drawn.clear();
  style.transform_left_out = false;
  std::vector<std::pair<Property, std::string_view>> properties;
  properties.reserve(declared.size());
  for (const Declaration& declaration : declared) {
    if (const std::optional<Property> property = PropertyNamed(declaration.name)) {
      properties.emplace_back(*property, declaration.value);
    } else if (!declaration.name.starts_with('-') && std::ranges::find(not_read, declaration.name) == not_read.end()) {
      // Names that begin with a dash, such as `-webkit-` ones and custom properties, are passed
      // over without a report, and each other unknown name is listed once.
      not_read.push_back(declaration.name);
    }
  }
  // The font's size and the colour first, as lengths in ems and the current colour are of them.
  for (const auto& [property, value] : properties) {
    // With a parent's font of 16, `stroke-width:2em;font-size:10px` gives a width of 20; in a
    // single pass it would give 32. These two may come in either order between themselves, as each
    // looks only to the parent for what it is relative to.
    if (property == Property::kFontSize || property == Property::kColor) Apply(property, value, parent, basis, style);
  }
  for (const auto& [property, value] : properties) {
    if (property != Property::kFontSize && property != Property::kColor) Apply(property, value, parent, basis, style);
  }
  // Each kind of what is not drawn once.
  std::ranges::sort(style.not_drawn);
  // unique drops only equal neighbours, so the sort has to come first.
  style.not_drawn.erase(std::unique(style.not_drawn.begin(), style.not_drawn.end()), style.not_drawn.end());
  return style;
}

}  // namespace curio::storage::picture
