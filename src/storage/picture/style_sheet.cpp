/*
 * Reads style sheets with a small state machine and looks up what an element or the groups around
 * it give for one property. Add copies names and declarations into rules_, unsplit; EachOwn splits
 * them with EachDeclaration at each lookup, and Property keeps the last value that EachOwn hands
 * it. A lookup sees only the sheets added before it.
 */
#include "storage/picture/style_sheet.h"

#include <algorithm>
#include <cctype>

namespace curio::storage::picture {
namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

void EachDeclaration(std::string_view declarations,
                     const std::function<void(std::string_view name, std::string_view value)>& take) {
  while (!declarations.empty()) {
    const std::size_t end = std::min(declarations.find(';'), declarations.size());
    const std::string_view declaration = declarations.substr(0, end);
    declarations.remove_prefix(std::min(end + 1, declarations.size()));
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    // An empty name or value is passed on too, and an `!important` stays part of the value.
    take(Trimmed(declaration.substr(0, colon)), Trimmed(declaration.substr(colon + 1)));
  }
}

// A name ends at a space or a "{", and its declarations at the "}" after it; the library reads nothing else of it.
void StyleSheet::Add(std::string_view text) {
  // For ".a{fill:red}", the "{" ends the name ".a" and the "}" ends the declarations "fill:red".
  enum { kBetween, kName, kDeclarations } state = kBetween;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (IsSpace(c) || c == '{') {
      if (state == kName) {
        // The rule goes in front before its declarations are known, so front() below is the one
        // being read. If no "}" follows, it stays with empty declarations and gives nothing.
        rules_.insert(rules_.begin(), {std::string(text.substr(start, at - start)), ""});
        start = at + 1;
        state = kDeclarations;
      }
    } else if (state == kDeclarations && c == '}') {
      rules_.front().second = text.substr(start, at - start);
      state = kBetween;
    } else if (state == kBetween) {
      start = at;
      state = kName;
    }
  }
}

void StyleSheet::EachOwn(pugi::xml_node element, std::string_view name,
                         const std::function<void(std::string_view)>& take) const {
  const auto from = [&](std::string_view declarations) {
    EachDeclaration(declarations, [&](std::string_view property, std::string_view value) {
      if (property == name) take(value);
    });
  };
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view attribute_name = attribute.name();
    if (attribute_name == "style") {
      from(attribute.value());
    } else if (attribute_name == "class") {
      // The latest rule comes first: after ".a{fill:red}" and then ".a{fill:blue}", `take` gets
      // blue, then red.
      for (const auto& [rule, declarations] : rules_) {
        // The attribute's whole value is compared with the name less its first character. The
        // check for an empty name comes first because substr(1) would throw on one.
        if (!rule.empty() && std::string_view(rule).substr(1) == attribute.value()) from(declarations);
      }
    } else if (attribute_name == name) {
      take(attribute.value());
    }
  }
}

// The view points into the element's attributes or into rules_, so it must not be kept past a
// change to the document or a call to Add.
std::string_view StyleSheet::Property(pugi::xml_node element, std::string_view name) const {
  for (; element; element = element.parent()) {
    // Kept apart from the value, so that an empty value, as fill="", still ends the search here.
    bool given = false;
    std::string_view last;
    EachOwn(element, name, [&](std::string_view value) {
      given = true;
      last = value;
    });
    if (given) return last;
  }
  return "";
}

}  // namespace curio::storage::picture
