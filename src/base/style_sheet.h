#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace curio {

// The rules of an SVG picture's `<style>` elements, as the program both draws and measures the picture by them. The
// names of a rule are read up to a space, a "{" or a ",": after a "," comes another name of the same rule, after a
// space or a "{" its declarations, which start after the last "{" and end at the "}", where all of its names take them.
// Only a name of a "." and a class applies, to an element whose `class` is that class, whole; every other is a rule all
// the same, that applies to nothing. The text that the rules are read from, the document's, lasts as long as the sheet.
class StyleSheet {
 public:
  enum class Read { kWhole, kUnclosed, kTooMany };
  // Takes the rules of one run of a `<style>` element's text, up to `most` rules in all: kUnclosed if it leaves a name
  // without its declarations, and kTooMany if it holds more.
  Read Add(std::string_view text, std::size_t most);

  // The declarations of each rule for the class, in the order in which they are applied, the earliest rule last, so
  // that it holds over the later.
  template <typename Take>
  void EachRule(std::string_view name, Take&& take) const {
    const auto found = by_class_.find(name);
    if (found == by_class_.end()) return;
    for (auto rule = found->second.rbegin(); rule != found->second.rend(); ++rule) take(*rule);
  }

  // The rules read so far, of every name, one a name.
  std::size_t rules() const { return rules_; }

 private:
  // Of each class, its rules' declarations, the earliest first.
  std::unordered_map<std::string_view, std::vector<std::string_view>> by_class_;
  std::size_t rules_ = 0;
};

// Each "property: value" of a list of declarations separated by ";", trimmed.
void EachDeclaration(std::string_view declarations,
                     const std::function<void(std::string_view name, std::string_view value)>& take);

}  // namespace curio
