/*
 * Reads an XML file into a tree of Elements that know their places. pugixml parses a private copy
 * of the text in place, so the address of a name or value, less the start of that copy, is its
 * offset in the file; the copier turns these offsets into places while it builds the tree. When
 * the parser meets an end tag that does not match, the untouched text is scanned again to find the
 * element that was left open, since the parser tells only where it stopped.
 */
#include "storage/layout/element.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace curio::storage {
namespace {

// Far deeper than any screen needs, and shallow enough for the readers that walk the elements, one call a level.
constexpr int kDeepest = 200;

// Copies a document that was parsed in place, where the address of a name tells its position in the file.
class ElementCopier {
 public:
  // Keeps a reference and a bare pointer, so the file and the buffer must outlive the copier.
  ElementCopier(const SourceFile& file, const char* buffer) : file_(file), buffer_(buffer) {}

  Element Copy(const pugi::xml_node& node, int depth = 1) const {
    // The root counts as depth 1: 200 levels pass and the 201st throws.
    if (depth > kDeepest) {
      throw ContentError(PlaceOf(node.name()), Concat("elements are nested more than ", kDeepest, " deep"));
    }
    Element element{.tag = node.name(), .attributes = {}, .children = {}, .place = PlaceOf(node.name())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      const std::string name = attribute.name();
      const Place place = PlaceOf(attribute.name());
      // pugixml itself accepts a repeated attribute. Find looks through those copied so far.
      if (element.Find(name) != nullptr) throw ContentError(place, "the attribute '" + name + "' is written twice");
      element.attributes.push_back({name, attribute.value(), place});
    }
    for (const pugi::xml_node& child : node.children()) {
      // With the parser's options comments and blanks between tags are not in the tree, so what is
      // left is text or CDATA. Trimming makes a text's value start at its first visible character,
      // whose line is reported.
      if (child.type() != pugi::node_element) {
        throw ContentError(PlaceOf(child.value()), "stray text inside <" + element.tag + ">");
      }
      element.children.push_back(Copy(child, depth + 1));
    }
    return element;
  }

  Place PlaceOf(const char* text) const {
    return {file_.name(), file_.LineAt(static_cast<std::size_t>(text - buffer_))};
  }

 private:
  const SourceFile& file_;
  const char* buffer_;
};

struct OpenTag {
  std::string name;
  std::size_t at;
};

// The elements still open at the end of `text`, outermost first. The text is what the parser read without fault.
std::vector<OpenTag> OpenTagsAtEnd(std::string_view text) {
  std::vector<OpenTag> open;
  // Gives the index of the last character of `stop`, as the loop goes on one further: for "<!-- a
  // -->" at 0 the stop is found at 7 and the result is 9. Without a stop the scan ends.
  const auto skip_to = [&](std::size_t from, std::string_view stop) {
    const std::size_t found = text.find(stop, from);
    return found == std::string_view::npos ? text.size() : found + stop.size() - 1;
  };
  for (std::size_t i = text.find('<'); i < text.size(); i = text.find('<', i + 1)) {
    const std::string_view rest = text.substr(i);
    // Comments and CDATA are tested before the plain "<!", which would match them too and end at
    // the first '>' inside them.
    if (rest.starts_with("<!--")) {
      i = skip_to(i, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      i = skip_to(i, "]]>");
    } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
      i = skip_to(i, ">");
    } else if (rest.starts_with("</")) {
      // The names need no comparison: in text read without fault an end tag closes the innermost
      // element.
      if (!open.empty()) open.pop_back();
      i = skip_to(i, ">");
    } else {
      std::size_t j = i + 1;
      while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])) && text[j] != '>' &&
             text[j] != '/') {
        ++j;
      }
      const std::string name(text.substr(i + 1, j - i - 1));
      // A '>' between quotes belongs to an attribute's value and does not end the tag, as in <a
      // t="x > y">.
      for (char quote = 0; j < text.size(); ++j) {
        if (quote != 0) {
          if (text[j] == quote) quote = 0;
        } else if (text[j] == '"' || text[j] == '\'') {
          quote = text[j];
        } else if (text[j] == '>') {
          break;
        }
      }
      // A tag that ends in "/>" opens nothing.
      if (j >= text.size() || text[j - 1] != '/') open.push_back({name, i});
      i = j;
    }
  }
  return open;
}

// Where an end tag does not match: an element left open is the fault when the end tag closes one of its ancestors,
// or when the file ends first; a stray end tag is the fault otherwise.
std::optional<OpenTag> UnclosedElement(std::string_view text, std::size_t stop) {
  const std::size_t end_tag = text.substr(0, std::min(stop + 2, text.size())).rfind("</");
  const bool at_the_end = end_tag == std::string_view::npos || text.find('<', end_tag + 2) == std::string_view::npos;
  const std::size_t cut = end_tag == std::string_view::npos ? text.size() : end_tag;
  std::vector<OpenTag> open = OpenTagsAtEnd(text.substr(0, cut));
  // The search for ancestors below stops one short of the end, which needs at least one element.
  if (open.empty()) return std::nullopt;
  std::size_t name_end = end_tag + 2;
  while (!at_the_end && name_end < text.size() && text[name_end] != '>' &&
         !std::isspace(static_cast<unsigned char>(text[name_end]))) {
    ++name_end;
  }
  const std::string_view closed = at_the_end ? std::string_view() : text.substr(end_tag + 2, name_end - end_tag - 2);
  // In <a><b></a><c/> the open elements are a and b, and the end tag names a, an ancestor of b, so
  // b is at fault. With </x> in place of </a> no ancestor matches, and the parser's own message is
  // used.
  const bool closes_an_ancestor =
      std::any_of(open.begin(), open.end() - 1, [&](const OpenTag& tag) { return tag.name == closed; });
  if (at_the_end || closes_an_ancestor) return open.back();
  return std::nullopt;
}

}  // namespace

const Attribute* Element::Find(std::string_view name) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == name) return &attribute;
  }
  return nullptr;
}

const Attribute& Element::Require(std::string_view name) const {
  if (const Attribute* attribute = Find(name)) return *attribute;
  throw ContentError(place, "<" + tag + "> needs the attribute '" + std::string(name) + "'");
}

Element ParseXml(const SourceFile& file, std::string_view root_tag) {
  std::string buffer = file.text();
  pugi::xml_document document;
  // Stating UTF-8 keeps the parser from converting the text into another buffer, which would break
  // the offsets.
  const pugi::xml_parse_result result = document.load_buffer_inplace(
      buffer.data(), buffer.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
  const ElementCopier copier(file, buffer.data());
  if (result.status == pugi::status_end_element_mismatch) {
    // Scans file.text(), because parsing in place has written into the buffer.
    if (const auto open = UnclosedElement(file.text(), static_cast<std::size_t>(result.offset))) {
      throw ContentError({file.name(), file.LineAt(open->at)}, Concat("<", open->name, "> is never closed"));
    }
  }
  if (!result) {
    throw ContentError({file.name(), file.LineAt(static_cast<std::size_t>(result.offset))}, result.description());
  }

  // Not null here: a document without an element has already failed as a parse error.
  const pugi::xml_node root = document.document_element();
  const std::string expected = "the file must hold one <" + std::string(root_tag) + ">";
  if (root.name() != root_tag) throw ContentError(copier.PlaceOf(root.name()), expected);
  if (const pugi::xml_node extra = root.next_sibling(); extra.type() == pugi::node_element) {
    throw ContentError(copier.PlaceOf(extra.name()), expected);
  }
  return copier.Copy(root);
}

}  // namespace curio::storage
