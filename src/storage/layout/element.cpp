#include "storage/layout/element.h"

#include <pugixml.hpp>

namespace curio::storage {
namespace {

// Copies a document that was parsed in place, where the address of a name tells its position in the file.
class ElementCopier {
 public:
  ElementCopier(const SourceFile& file, const char* buffer) : file_(file), buffer_(buffer) {}

  Element Copy(const pugi::xml_node& node) const {
    Element element{.tag = node.name(), .attributes = {}, .children = {}, .place = PlaceOf(node.name())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      const std::string name = attribute.name();
      const Place place = PlaceOf(attribute.name());
      if (element.Find(name) != nullptr) throw ContentError(place, "the attribute '" + name + "' is written twice");
      element.attributes.push_back({name, attribute.value(), place});
    }
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element) {
        throw ContentError(PlaceOf(child.value()), "stray text inside <" + element.tag + ">");
      }
      element.children.push_back(Copy(child));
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
  const pugi::xml_parse_result result = document.load_buffer_inplace(
      buffer.data(), buffer.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
  if (!result) {
    throw ContentError({file.name(), file.LineAt(static_cast<std::size_t>(result.offset))}, result.description());
  }

  const ElementCopier copier(file, buffer.data());
  const pugi::xml_node root = document.document_element();
  const std::string expected = "the file must hold one <" + std::string(root_tag) + ">";
  if (root.name() != root_tag) throw ContentError(copier.PlaceOf(root.name()), expected);
  if (const pugi::xml_node extra = root.next_sibling(); extra.type() == pugi::node_element) {
    throw ContentError(copier.PlaceOf(extra.name()), expected);
  }
  return copier.Copy(root);
}

}  // namespace curio::storage
