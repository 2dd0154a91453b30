#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace curio::storage::picture {

// The properties of a picture's elements as the picture library takes them: from an element's own attributes, its
// `style` and the rules of the `<style>` elements read so far that its `class` names, in the order in which its
// attributes stand, a later one over an earlier; what an element does not give, it takes from its nearest group that
// does.
class StyleSheet {
 public:
  // Takes the rules of a `<style>` element's text, as "name { property: value; ... }", which apply to the elements
  // whose class is the name less its first character.
  void Add(std::string_view text);

  // The value of the property for the element; empty if neither it nor a group around it gives one.
  std::string_view Property(pugi::xml_node element, std::string_view name) const;
  // Each value that the element itself gives the property, in the order that the library applies them.
  void EachOwn(pugi::xml_node element, std::string_view name, const std::function<void(std::string_view)>& take) const;

 private:
  // Name and declarations, the latest first, as the library looks them up.
  std::vector<std::pair<std::string, std::string>> rules_;
};

// Each "property: value" of a list of declarations separated by ";", trimmed.
void EachDeclaration(std::string_view declarations,
                     const std::function<void(std::string_view name, std::string_view value)>& take);

}  // namespace curio::storage::picture
