/*
 * Turns a parsed SVG tree into a flat svg::Document, whose items are shapes and the begins and
 * ends of opacity layers, each pointing by index into the document's own lists. Read parses first,
 * then Walk goes down the tree with the inherited style. Every element lays its items in a list of
 * its own, which Close fades and appends to its parent's, so the items end in drawing order.
 * Refusals and messages are kept in the shared tree: Walk stops at a refusal, and Read looks for
 * one again before it hands the document out.
 */
#include "storage/picture/svg_reading.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/svg_numbers.h"
#include "base/text.h"
#include "engine/scene/transform_list.h"
#include "storage/picture/basic_shapes.h"
#include "storage/picture/gradients.h"
#include "storage/picture/path_data.h"
#include "storage/picture/properties.h"
#include "storage/picture/svg_tree.h"

namespace curio::storage::picture {
namespace {

// Geometry takes a shape whose name it does not test for to be an ellipse, so a name added here
// needs a branch there.
bool IsShape(std::string_view name) {
  return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
         name == "polyline" || name == "polygon";
}

// Elements whose content is never drawn where it stands, or that draw nothing.
bool DrawsNothingWhereItStands(std::string_view name) {
  constexpr std::string_view kNames[] = {"defs",    "linearGradient", "radialGradient", "clipPath",  "mask",
                                         "pattern", "symbol",         "marker",         "style",     "title",
                                         "desc",    "metadata",       "filter",         "script",    "view",
                                         "cursor",  "font",           "font-face",      "solidcolor"};
  return std::ranges::find(kNames, name) != std::end(kNames);
}

// What the drawing does not draw, where the picture draws it, and the words that tell it.
std::optional<std::string_view> NotDrawn(std::string_view name) {
  // The words are literals, so the view that is returned stays good after the call.
  static constexpr std::pair<std::string_view, std::string_view> kNotDrawn[] = {
      {"text", "<text> is not drawn"},
      {"use", "<use> is not drawn"},
      {"image", "<image> is not drawn"},
      {"svg", "an <svg> inside the picture is not drawn"},
      {"foreignObject", "<foreignObject> is not drawn"},
      {"switch", "<switch> is not drawn"},
      {"animate", "an animation is not drawn: the picture stands as it is written"},
      {"animateTransform", "an animation is not drawn: the picture stands as it is written"},
      {"animateMotion", "an animation is not drawn: the picture stands as it is written"},
      {"animateColor", "an animation is not drawn: the picture stands as it is written"},
      {"set", "an animation is not drawn: the picture stands as it is written"},
  };
  for (const auto& [element, told] : kNotDrawn) {
    if (element == name) return told;
  }
  return std::nullopt;
}

class Reading {
 public:
  // The gradients are given the tree and the document, so both members must be declared, and so
  // built, before gradients_.
  explicit Reading(const SourceFile& file)
      : tree_(file), document_(std::make_shared<svg::Document>()), gradients_(tree_, *document_) {}

  // Serves one call only: the document and the messages are moved out at the end.
  SvgRead Read() {
    svg::Document& document = *document_;
    if (!tree_.Parse(document)) return {nullptr, tree_.refused(), document.size};
    const pugi::xml_node& root = tree_.root();
    const Style style = tree_.StyleOf(root, Style(), true);
    // A root with display none is no refusal: the document is handed out with its size and no
    // items.
    if (style.displayed) {
      std::vector<svg::Item> items;
      TellOwn(root, style);
      Walk(root, style, items);
      Close(root, std::move(items), style.opacity, document.items);
    }
    // Waits for the finished items, as how deep a layer stands is known only once the elements
    // around it are closed. It must also come before TakeTold, which moves the messages out.
    TellDeepLayers();
    // Parse succeeded, but working out the styles during the walk can still refuse the picture,
    // and then what was read so far is dropped.
    if (!tree_.refused().empty()) return {nullptr, tree_.refused(), document.size};
    document.told = tree_.TakeTold();
    // The document is kept as long as the game runs: it keeps no room for more.
    document.shapes.shrink_to_fit();
    document.layers.shrink_to_fit();
    document.gradients.shrink_to_fit();
    document.items.shrink_to_fit();
    const Size size = document.size;
    return {std::move(document_), "", size};
  }

 private:
  // Tells what the element asks for of itself that is not drawn.
  void TellOwn(const pugi::xml_node& element, const Style& style) {
    for (const std::string_view kind : style.not_drawn) {
      tree_.Tell(element, Concat(kind, " is not drawn: what it applies to is drawn without it"));
    }
  }

  void Walk(const pugi::xml_node& parent, const Style& inherited, std::vector<svg::Item>& items) {
    for (const pugi::xml_node element : parent.children()) {
      // Styling an element can refuse the picture, so this is asked again before each child, and
      // the recursion unwinds without further work.
      if (!tree_.refused().empty()) return;
      if (element.type() != pugi::node_element) continue;
      const std::string_view name = element.name();
      // An element of another namespace, as an editor's own, draws nothing.
      if (name.find(':') != std::string_view::npos || DrawsNothingWhereItStands(name)) continue;
      const bool group = name == "g" || name == "a";
      const bool shape = IsShape(name);
      const std::optional<std::string_view> not_drawn = NotDrawn(name);
      // An unknown element is passed over before its style is worked out, so neither it nor its
      // content is told or counted against the rule comparisons.
      if (!group && !shape && !not_drawn) continue;
      const Style style = tree_.StyleOf(element, inherited, true);
      // Leaves out the whole subtree, and comes before the telling, so that an undrawn element
      // hidden by display is not told either.
      if (!style.displayed) continue;
      if (not_drawn) {
        tree_.Tell(element, *not_drawn);
        continue;
      }
      TellOwn(element, style);
      std::vector<svg::Item> own;
      if (group) {
        Walk(element, style, own);
      } else {
        Shape(element, name, style, own);
        // A shape's children are not walked, but one that would change the picture, such as an
        // <animate> in a <rect>, is told.
        for (const pugi::xml_node child : element.children()) {
          if (child.type() == pugi::node_element) {
            if (const std::optional<std::string_view> told = NotDrawn(child.name())) tree_.Tell(child, *told);
          }
        }
      }
      Close(element, std::move(own), style.opacity, items);
    }
  }

  // Lays what an element draws, faded by its opacity: on a layer of its own where what it draws overlaps, more than one
  // shape or a shape both filled and stroked; otherwise its opacity is taken into the one shape or layer that it draws.
  void Close(const pugi::xml_node& element, std::vector<svg::Item> own, double opacity, std::vector<svg::Item>& items) {
    // With nothing drawn there is nothing to fade, and no empty layer is laid.
    if (own.empty()) return;
    if (opacity < 1) {
      // Counts what stands at the outermost level, a layer with all that it holds as one. Begin,
      // shape, shape, end gives 1: only the begin is met at depth 0, and the end brings the depth
      // back to 0 after it is looked at.
      std::size_t parts = 0;
      int depth = 0;
      for (const svg::Item& item : own) {
        if (depth == 0) ++parts;
        if (item.kind == svg::Item::Kind::kBeginLayer) ++depth;
        if (item.kind == svg::Item::Kind::kEndLayer) --depth;
      }
      svg::Document& document = *document_;
      const svg::Item& first = own.front();
      // The group's whole content is one layer already, so the two opacities multiply: 0.5 on a
      // group around a layer of 0.4 leaves one layer of 0.2.
      if (parts == 1 && first.kind == svg::Item::Kind::kBeginLayer) {
        document.layers[first.index].opacity *= opacity;
      } else if (parts == 1 && first.kind == svg::Item::Kind::kShape &&
                 !(document.shapes[first.index].fill.kind != svg::Paint::Kind::kNone &&
                   document.shapes[first.index].stroke.kind != svg::Paint::Kind::kNone)) {
        // At most one of the two paints is there, so scaling both is the same as scaling that one:
        // a fill opacity of 0.8 under an opacity of 0.5 becomes 0.4. With both paints, the stroke
        // would show the fill through it, hence the layer below.
        document.shapes[first.index].fill_opacity *= opacity;
        document.shapes[first.index].stroke_opacity *= opacity;
      } else {
        // The layer's index serves both document.layers and layer_elements_, so the two must grow
        // together. TellDeepLayers finds the element to name by it.
        const std::size_t layer = document.layers.size();
        document.layers.push_back({opacity});
        layer_elements_.push_back(element);
        items.push_back({svg::Item::Kind::kBeginLayer, layer});
        items.insert(items.end(), own.begin(), own.end());
        items.push_back({svg::Item::Kind::kEndLayer, layer});
        return;
      }
    }
    items.insert(items.end(), own.begin(), own.end());
  }

  // Tells each layer that stands within more than the drawing lays whole.
  void TellDeepLayers() {
    int depth = 0;
    for (const svg::Item& item : document_->items) {
      if (item.kind == svg::Item::Kind::kEndLayer) --depth;
      if (item.kind != svg::Item::Kind::kBeginLayer) continue;
      // Compares the number of layers already open around this one, then counts this one as open
      // for those that follow.
      if (depth++ >= svg::kMostLayersWithin) {
        tree_.Tell(layer_elements_[item.index],
                   Concat("an opacity within more than ", svg::kMostLayersWithin,
                          " others is not drawn whole: each of its shapes is faded apart"));
      }
    }
  }

  // A length that is missing or cannot be worked out is 0. `whole` is what a percentage is taken
  // of: the view's width, height or diagonal, as the attribute asks.
  double Length(const pugi::xml_node& element, std::string_view name, double whole, const Style& style) {
    const std::optional<LengthGiven> given = ReadLength(Attribute(element, name));
    if (!given) return 0;
    return UserUnits(*given, whole, style.font_size).value_or(0);
  }
  // Unlike Length, keeps a radius that is not given apart from one of 0, as a missing radius takes
  // the other's value while a 0 stands.
  std::optional<double> Radius(const pugi::xml_node& element, std::string_view name, double whole, const Style& style) {
    const std::optional<LengthGiven> given = ReadLength(Attribute(element, name));
    if (!given) return std::nullopt;
    return UserUnits(*given, whole, style.font_size);
  }

  svg::Path Geometry(const pugi::xml_node& element, std::string_view name, const Style& style) {
    const double w = tree_.basis().width;
    const double h = tree_.basis().height;
    const double diagonal = tree_.basis().diagonal;
    const auto x = [&](std::string_view attribute) { return Length(element, attribute, w, style); };
    const auto y = [&](std::string_view attribute) { return Length(element, attribute, h, style); };
    if (name == "path") return ReadPathData(Attribute(element, "d"));
    if (name == "polyline" || name == "polygon") return ReadPoints(Attribute(element, "points"), name == "polygon");
    if (name == "line") return LinePath({x("x1"), y("y1")}, {x("x2"), y("y2")});
    if (name == "rect") {
      return RectPath(x("x"), y("y"), x("width"), y("height"), Radius(element, "rx", w, style),
                      Radius(element, "ry", h, style));
    }
    if (name == "circle") {
      const double r = Length(element, "r", diagonal, style);
      return EllipsePath(x("cx"), y("cy"), r, r);
    }
    // An ellipse's radius given alone stands for both.
    std::optional<double> rx = Radius(element, "rx", w, style);
    std::optional<double> ry = Radius(element, "ry", h, style);
    // A negative radius counts as not given: rx -3 with ry 5 draws 5 by 5, while rx 0 with ry 5
    // stays 0 by 5. With neither, both are 0.
    if (rx && *rx < 0) rx.reset();
    if (ry && *ry < 0) ry.reset();
    return EllipsePath(x("cx"), y("cy"), rx.value_or(ry.value_or(0)), ry.value_or(rx.value_or(0)));
  }

  void Shape(const pugi::xml_node& element, std::string_view name, const Style& style, std::vector<svg::Item>& items) {
    // Visibility is asked at the shape alone, not in Walk, because a child of a hidden group may
    // make itself visible again.
    if (!style.visible) return;
    svg::Shape shape;
    shape.path = Geometry(element, name, style);
    if (shape.path.empty()) return;
    const Transform& to_root = style.to_root;
    // Transforms multiplied down the tree can overflow to infinity or NaN, which no later step
    // could place.
    if (!std::isfinite(to_root.a) || !std::isfinite(to_root.b) || !std::isfinite(to_root.c) ||
        !std::isfinite(to_root.d) || !std::isfinite(to_root.tx) || !std::isfinite(to_root.ty)) {
      tree_.Tell(element, "a shape whose transforms reach beyond any number is not drawn");
      return;
    }
    shape.to_root = to_root;
    shape.line = tree_.LineOf(element);
    // A line encloses nothing to fill.
    if (name != "line") shape.fill = PaintOf(element, style.fill, style);
    shape.fill_opacity = style.fill_opacity;
    shape.fill_rule = style.fill_rule;
    shape.pen = style.pen;
    // A pen of no width leaves the stroke unpainted, so that Close sees a shape with one paint and
    // needs no layer for its opacity.
    if (style.pen.width > 0) shape.stroke = PaintOf(element, style.stroke, style);
    shape.stroke_opacity = style.stroke_opacity;
    const bool filled = shape.fill.kind != svg::Paint::Kind::kNone;
    const bool stroked = shape.stroke.kind != svg::Paint::Kind::kNone;
    // Comes before the messages below, so that a shape that paints nothing tells nothing of
    // markers, miters or paint order.
    if (!filled && !stroked) return;
    if (style.markers) tree_.Tell(element, "markers are not drawn");
    if (stroked && shape.pen.join == svg::Join::kMiter && shape.pen.miter_limit > svg::kMostMiterLimit) {
      tree_.Tell(element, Concat("a miter limit over ", svg::kMostMiterLimit, " is drawn as ", svg::kMostMiterLimit));
    }
    if (style.paint_order && filled && stroked) {
      tree_.Tell(element, "paint-order is not read: the shape is filled, then stroked");
    }
    shape.path.shrink_to_fit();
    // The index is the size before the shape is added, so the item must be pushed first.
    items.push_back({svg::Item::Kind::kShape, document_->shapes.size()});
    document_->shapes.push_back(std::move(shape));
  }

  // `currentColor` takes the color of the element that is painted. Any kind but these two gives an
  // empty paint.
  svg::Paint ColorOf(PaintGiven::Kind kind, const svg::Rgba& color, const Style& style) {
    if (kind == PaintGiven::Kind::kColor) return {svg::Paint::Kind::kColor, color};
    if (kind == PaintGiven::Kind::kCurrent) return {svg::Paint::Kind::kColor, style.color};
    return {};
  }

  // Resolves a reference to a gradient, and uses the fallback only where the id finds no gradient:
  // `url(#a) red` paints red if nothing has the id `a`.
  svg::Paint PaintOf(const pugi::xml_node& element, const PaintGiven& given, const Style& style) {
    if (given.kind != PaintGiven::Kind::kUrl) return ColorOf(given.kind, given.color, style);
    const pugi::xml_node found = tree_.Find(given.id);
    if (found && IsGradient(found)) {
      const std::size_t gradient = gradients_.At(found);
      const svg::Gradient& read = document_->gradients[gradient];
      // A gradient that is found but has no stops paints nothing, even where a fallback is given.
      // One stop makes a plain color, so a gradient paint has two stops or more.
      if (read.stops.empty()) return {};
      if (read.stops.size() == 1) return {svg::Paint::Kind::kColor, read.stops.front().color};
      return {svg::Paint::Kind::kGradient, {}, gradient};
    }
    if (found && Named(found, "pattern")) {
      tree_.Tell(element, given.fallback == PaintGiven::Kind::kNone ? "a pattern is not drawn: it paints nothing"
                                                                    : "a pattern is not drawn: its fallback paints");
    }
    return ColorOf(given.fallback, given.fallback_color, style);
  }

  // Declared first, as gradients_ is built with it. The elements found through it are handles into
  // its parsed XML.
  SvgTree tree_;
  std::shared_ptr<svg::Document> document_;
  Gradients gradients_;
  // The element that each layer of the document fades.
  std::vector<pugi::xml_node> layer_elements_;
};

}  // namespace

SvgRead ReadSvgDocument(const SourceFile& file) { return Reading(file).Read(); }

}  // namespace curio::storage::picture
