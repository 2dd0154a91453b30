/*
 * Parses an SVG file with pugixml and answers what the reading asks of it: elements by id,
 * computed styles, lines and messages. Parse must succeed first, as it finds the root, works out
 * the size and view box, and surveys the whole tree for bounds, ids and style sheets. Only then
 * can StyleOf match rules, since a sheet may stand after the elements that it styles. Attributes,
 * ids and declarations are mostly views into the parsed XML, so they last no longer than the tree.
 * Refuse keeps the first reason and Tell gathers messages up to a limit.
 */
#include "storage/picture/svg_tree.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/svg_numbers.h"
#include "base/text.h"
#include "storage/picture/bounds.h"

namespace curio::storage::picture {

// pugixml gives a null node an empty name, so a null node is of no name that is asked for here.
bool Named(const pugi::xml_node& element, std::string_view name) { return element.name() == name; }

bool IsGradient(const pugi::xml_node& element) {
  return Named(element, "linearGradient") || Named(element, "radialGradient");
}

namespace {

// Reads the words in whatever order they come, and words that it does not know, such as `meet`,
// leave the fit as it is.
svg::Fit FitOf(std::string_view text) {
  svg::Fit fit;
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
    std::size_t end = at;
    while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end])) == 0) ++end;
    const std::string_view word = text.substr(at, end - at);
    at = end;
    using Align = svg::Fit::Align;
    const auto align = [](std::string_view part) {
      return part == "Min" ? Align::kMin : part == "Max" ? Align::kMax : Align::kMid;
    };
    if (word == "none") {
      fit.keep_proportions = false;
    } else if (word == "slice") {
      fit.slice = true;
    } else if (word.size() == 8 && word[0] == 'x' && word[4] == 'Y') {
      // The letters after `x` and after `Y` are cut out apart: `xMinYMax` gives `Min` and `Max`,
      // so the picture goes to the left and the bottom. A part that is neither of them is taken as
      // the middle.
      fit.x = align(word.substr(1, 3));
      fit.y = align(word.substr(5, 3));
    }
  }
  return fit;
}

// The names of the general entities that a document type declares in its own text, as `<!ENTITY name "...">`.
std::unordered_set<std::string> DeclaredEntities(std::string_view text) {
  std::unordered_set<std::string> names;
  constexpr std::string_view kDeclaration = "<!ENTITY";
  // Each search goes on from the end of the last name, so `at` always moves forward.
  for (std::size_t at = text.find(kDeclaration); at != std::string_view::npos; at = text.find(kDeclaration, at)) {
    at += kDeclaration.size();
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
    std::size_t end = at;
    while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end])) == 0) ++end;
    // A parameter entity, `<!ENTITY % name ...>`, stands only within the document type.
    if (end > at && text[at] != '%') names.emplace(text.substr(at, end - at));
    at = end;
  }
  return names;
}

}  // namespace

std::string_view Attribute(const pugi::xml_node& element, std::string_view name) {
  std::string_view value;
  bool found = false;
  // Goes through to the end instead of stopping at the first match, so that the last one wins. The
  // value is a view into the parsed tree.
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (attribute.name() == name) {
      value = attribute.value();
      found = true;
    }
  }
  return found ? value : std::string_view();
}

// Tells an attribute given empty from one not given, which Attribute answers alike.
bool Given(const pugi::xml_node& element, std::string_view name) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (attribute.name() == name) return true;
  }
  return false;
}

std::string_view Reference(const pugi::xml_node& element) {
  // An `href` that is given but empty still hides `xlink:href`.
  return Given(element, "href") ? Attribute(element, "href") : Attribute(element, "xlink:href");
}

// The order matters: the entities and the root are found first, then the size, which is kept even
// where a bound refuses the picture, and last the survey, which needs all of these.
bool SvgTree::Parse(svg::Document& document) {
  const std::string& text = file_.text();
  // pugixml drops the document type by default, and without that node the declared entities would
  // not be known.
  const pugi::xml_parse_result result =
      xml_.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype);
  if (!result) {
    refused_ =
        Concat(file_.name(), ':', file_.LineAt(static_cast<std::size_t>(result.offset)), ": ", result.description());
    return false;
  }
  // pugixml accepts several elements at the top: the first is taken as the root, and the others
  // are told.
  for (const pugi::xml_node top : xml_.children()) {
    if (top.type() == pugi::node_doctype) entities_ = DeclaredEntities(top.value());
    if (top.type() != pugi::node_element) continue;
    if (!root_) {
      root_ = top;
    } else {
      Tell(top, "an element beside the picture's <svg> is not drawn");
    }
  }
  if (!root_ || !Named(root_, "svg")) {
    refused_ = Concat(file_.name(), ":1: no <svg> picture");
    return false;
  }
  // A picture left blank keeps the size that it declares, at which its place is laid out.
  if (!View(document)) return false;
  if (text.size() > kMostBytes) {
    refused_ = Concat(file_.name(), ": a picture of more than ", kMostBytes, " bytes is left blank");
    return false;
  }
  return Survey();
}

pugi::xml_node SvgTree::Find(std::string_view id) const {
  const auto found = ids_.find(id);
  return found == ids_.end() ? pugi::xml_node() : found->second;
}

// The first pass: the bounds on the picture's nesting and counts, its style sheets and its ids.
bool SvgTree::Survey() {
  // Walks the tree in document order without recursion, so that deep nesting is refused here
  // before anything recurses into it. `depth` is that of `node`, the root being 1: in an <svg>, a
  // <g> and its <path> stand at 2 and 3.
  int depth = 1;
  std::size_t elements = 0;
  std::size_t gradients = 0;
  std::size_t stops = 0;
  for (pugi::xml_node node = root_; node;) {
    if (node.type() == pugi::node_element) {
      if (depth > kMostDepth) return Refuse(node, Concat("a picture nested more than ", kMostDepth, " deep"));
      if (++elements > kMostElements) {
        return Refuse(node, Concat("a picture of more than ", kMostElements, " elements"));
      }
      if (IsGradient(node)) {
        if (++gradients > kMostGradients) {
          return Refuse(node, Concat("a picture of more than ", kMostGradients, " gradients"));
        }
        std::size_t own = 0;
        // Stops are counted from their gradient, direct children only, against two bounds: its own
        // and that of the whole picture.
        for (const pugi::xml_node stop : node.children("stop")) {
          if (++own > kMostStopsInAGradient) {
            return Refuse(stop, Concat("a gradient of more than ", kMostStopsInAGradient, " stops"));
          }
          if (++stops > kMostStops) {
            return Refuse(stop, Concat("a picture of more than ", kMostStops, " gradient stops"));
          }
        }
      }
      if (!entities_.empty()) TellEntities(node);
      const std::string_view id = Attribute(node, "id");
      // emplace leaves an id that is already there, so the first element of a repeated id is the
      // one found.
      if (!id.empty()) ids_.emplace(id, node);
      if (Named(node, "style")) {
        // A sheet's text may come in several pieces, plain or CDATA, and comments between them are
        // passed over.
        for (const pugi::xml_node text : node.children()) {
          if (text.type() != pugi::node_pcdata && text.type() != pugi::node_cdata) continue;
          std::vector<std::string> not_read;
          if (!rules_.Add(text.value(), kMostStyleRules, not_read)) {
            return Refuse(text, Concat("a picture of more than ", kMostStyleRules, " style rules"));
          }
          for (const std::string& what : not_read) Tell(node, Concat(what, " is not read"));
        }
      }
    }
    if (node.first_child()) {
      node = node.first_child();
      ++depth;
      continue;
    }
    // Climbs until a node has a sibling to go on with, and never above the root.
    while (node != root_ && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    // Ends the pass here, also for a root without children, so that elements beside the root are
    // not surveyed.
    if (node == root_) break;
    node = node.next_sibling();
  }
  return true;
}

// The root's size and view box.
bool SvgTree::View(svg::Document& document) {
  double box[4] = {0, 0, 0, 0};
  int count = 0;
  {
    const std::string_view text = Attribute(root_, "viewBox");
    Numbers numbers(text);
    while (count < 4 && numbers.NumberNext()) box[count++] = numbers.Next();
    // Anything left after four numbers, or a number that cannot be read, drops the whole view box.
    if (!numbers.AtEnd()) count = 0;
  }
  const bool has_box = count == 4 && box[2] > 0 && box[3] > 0 && std::isfinite(box[2]) && std::isfinite(box[3]);
  const auto side = [&](std::string_view name) -> std::optional<double> {
    const std::optional<LengthGiven> given = ReadLength(Attribute(root_, name));
    // A percentage, em or ex on the root has nothing here to be measured against, so that side
    // counts as not given.
    if (!given || given->unit == LengthGiven::Unit::kPercent || given->unit == LengthGiven::Unit::kEm ||
        given->unit == LengthGiven::Unit::kEx) {
      return std::nullopt;
    }
    const std::optional<double> pixels = UserUnits(*given, 0, kFontSize);
    // Written as a negation so that NaN is turned down along with zero and negative sizes.
    if (!pixels || !(*pixels > 0)) return std::nullopt;
    return pixels;
  };
  std::optional<double> width = side("width");
  std::optional<double> height = side("height");
  // A missing side keeps the box's proportions: a box of 200 by 100 with a width of 50 gives a
  // height of 25. With neither side, the box's own size is taken. The first line may set the
  // height, and then the second does nothing, as the width is there.
  if (has_box) {
    if (width && !height) height = *width * box[3] / box[2];
    if (height && !width) width = *height * box[2] / box[3];
    if (!width) width = box[2];
    if (!height) height = box[3];
  }
  // Asks for finite sides again, since scaling one by the box can overflow.
  if (!width || !height || !std::isfinite(*width) || !std::isfinite(*height)) {
    return Refuse(root_, "<svg> needs a width and a height, or a viewBox", false);
  }
  document.size = {*width, *height};
  document.view_box = has_box ? Rect{box[0], box[1], box[2], box[3]} : Rect{0, 0, *width, *height};
  document.fit = FitOf(Attribute(root_, "preserveAspectRatio"));
  const Rect& view = document.view_box;
  // The diagonal, for lengths that are neither across nor down, is divided by the square root of
  // two: a view of 300 by 400 gives 500 / 1.414, about 353.6, and a square gives its side.
  basis_ = {view.w, view.h, std::hypot(view.w, view.h) / std::sqrt(2.0)};
  return true;
}

// What the element declares, in the order of the cascade.
std::vector<Declaration> SvgTree::Declared(const pugi::xml_node& element) {
  // Later entries are meant to win: presentation attributes, then matching rules, then the `style`
  // attribute. Important ones are held apart and added last in that same order, so an important
  // rule beats a plain `style`, and an important `style` beats both.
  std::vector<Declaration> declared;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (IsProperty(name)) declared.push_back({name, attribute.value()});
  }
  std::vector<Declaration> important;
  const auto take = [&](std::string_view name, std::string_view value, bool is_important) {
    (is_important ? important : declared).push_back({name, value});
  };
  rules_.EachMatch(element.name(), Attribute(element, "id"), Attribute(element, "class"), looked_at_,
                   [&](const StyleRules::Declared& each) { take(each.name, each.value, each.important); });
  // The count runs over the whole picture, not this element. The refusal does not stop this call:
  // the style is still finished, and the caller finds the refusal in refused().
  if (looked_at_ > kMostRuleComparisons) {
    Refuse(element, Concat("a picture whose elements look at more than ",
                           static_cast<std::size_t>(kMostRuleComparisons), " rules and declarations in all"));
  }
  std::string_view style = Attribute(element, "style");
  // Only a style that holds a comment is copied. The map does not move its strings as it grows, so
  // views into earlier ones stay good.
  if (style.find("/*") != std::string_view::npos) {
    // Kept as long as the tree, as what the style declares points into it.
    style = styles_.try_emplace(element.internal_object(), WithoutComments(style)).first->second;
  }
  EachDeclaration(style, take);
  declared.insert(declared.end(), important.begin(), important.end());
  return declared;
}

// Without `tell`, only the messages are held back: a refusal for too many comparisons still
// counts.
Style SvgTree::StyleOf(const pugi::xml_node& element, const Style& parent, bool tell) {
  std::vector<std::string_view> not_read;
  Style style = Cascade(Declared(element), parent, basis_, not_read);
  if (tell) {
    for (const std::string_view name : not_read) Tell(element, Concat("the property \"", name, "\" is not read"));
    if (style.transform_left_out) Tell(element, "a transform that is not read is left out");
  }
  return style;
}

// Gathers the elements from this one up to the root, then styles them from the root down, as each
// needs its parent's finished style. Every call styles the whole line anew and adds to the count
// of comparisons.
Style SvgTree::StyleAt(const pugi::xml_node& element) {
  std::vector<pugi::xml_node> line;
  for (pugi::xml_node node = element; node && node.type() == pugi::node_element; node = node.parent()) {
    line.push_back(node);
  }
  Style style;
  for (auto node = line.rbegin(); node != line.rend(); ++node) style = StyleOf(*node, style, false);
  return style;
}

// The reading expands the entities that XML itself names and the references to characters, but no entity that the
// picture declares: a reference to one stands as it is written, and is told but in the name of a namespace, where an
// editor may keep its namespaces so, and which draws nothing.
void SvgTree::TellEntities(const pugi::xml_node& element) {
  const auto refers = [&](std::string_view text) {
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
      // A name ends at `;`, while another `&` before it means that this one began no reference: in
      // `&a&ns;` only `ns` is looked up.
      const std::size_t end = text.find_first_of("&;", at + 1);
      if (end == std::string_view::npos || text[end] != ';') continue;
      const std::string name(text.substr(at + 1, end - at - 1));
      if (entities_.contains(name)) {
        Tell(element, Concat("the entity &", name, "; that the picture declares is not read"));
      }
    }
  };
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (name != "xmlns" && !name.starts_with("xmlns:")) refers(attribute.value());
  }
  for (const pugi::xml_node text : element.children()) {
    if (text.type() == pugi::node_pcdata || text.type() == pugi::node_cdata) refers(text.value());
  }
}

int SvgTree::LineOf(const pugi::xml_node& node) const {
  const std::ptrdiff_t offset = node.offset_debug();
  return offset < 0 ? 1 : file_.LineAt(static_cast<std::size_t>(offset));
}

void SvgTree::Tell(const pugi::xml_node& node, std::string_view what) {
  const std::string told = Concat(file_.name(), ':', LineOf(node), ": ", what);
  // The whole text is the key, line included, so the same message at the same line is told once.
  // At the limit, one new message is replaced by the closing line. After that the size is over the
  // limit, and neither list grows further.
  if (told_.size() > kMostTold || !told_kinds_.insert(told).second) return;
  told_.push_back(told_.size() < kMostTold ? told : Concat(file_.name(), ": more that is not drawn is not told"));
}

// Always false, so that a caller can return it directly. Later refusals leave the first as it
// stands.
bool SvgTree::Refuse(const pugi::xml_node& node, const std::string& what, bool left_blank) {
  if (refused_.empty()) {
    refused_ = Concat(file_.name(), ':', LineOf(node), ": ", what, left_blank ? " is left blank" : "");
  }
  return false;
}

}  // namespace curio::storage::picture
