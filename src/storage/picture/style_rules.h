// The rules of an SVG picture's style sheets, as CSS reads them, and the declarations of a rule or a `style`.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace curio::storage::picture {

// A sheet's or a style's text with its comments, and the markers that hide a sheet from old readers, as spaces.
std::string WithoutComments(std::string_view text);

// Each "property: value" of a list of declarations separated by ";", trimmed, with whether it is `!important`, which is
// taken off its value.
void EachDeclaration(std::string_view declarations,
                     const std::function<void(std::string_view name, std::string_view value, bool important)>& take);

// The rules of a picture's `<style>` elements. A rule applies to the elements that one of its selectors names: an
// element's name, `*`, a class after a ".", an id after a "#", or several of them together, as `path.leaf`; a rule
// whose selector is any other (of an element within another, or after one, of an attribute, or a pseudo-class) applies
// to nothing and is told, as is an at-rule, as `@media`. Comments are passed over, and a block left open at the end of
// the sheet is closed there, as CSS closes it.
class StyleRules {
 public:
  // Takes the rules of one sheet, one for each of its selectors, up to `most` in all; false if it holds more. Tells in
  // `not_read` each selector or at-rule that applies to nothing.
  bool Add(std::string_view text, std::size_t most, std::vector<std::string>& not_read);

  struct Declared {
    std::string_view name;
    std::string_view value;
    bool important = false;
  };
  // Each declaration of each rule that applies to an element of the name, id and classes (separated by spaces), in the
  // order of the cascade, the least specific rule first, of those as specific the earliest first. Adds to `looked_at`
  // each rule that it looks at and each declaration that it takes.
  void EachMatch(std::string_view name, std::string_view id, std::string_view classes, double& looked_at,
                 const std::function<void(const Declared&)>& take) const;

  std::size_t rules() const { return rules_.size(); }

 private:
  struct Rule {
    std::string_view name;
    std::string_view id;
    std::vector<std::string_view> classes;
    // Of its ids, classes and names, as CSS weighs them.
    long specificity = 0;
    std::size_t order = 0;
    // Its declarations, which the rules of one block share.
    std::size_t block = 0;
  };
  void AddRule(std::string_view selector, std::size_t block, std::vector<std::string>& not_read);

  // The sheets' texts without their comments, which the rules point into.
  std::deque<std::string> texts_;
  std::vector<Rule> rules_;
  std::vector<std::vector<Declared>> blocks_;
  // The selectors read, those that apply to nothing too.
  std::size_t selectors_ = 0;
  // The rules by what each needs first: its id, else its first class, else its name; those that need none.
  std::unordered_map<std::string_view, std::vector<std::size_t>> by_id_;
  std::unordered_map<std::string_view, std::vector<std::size_t>> by_class_;
  std::unordered_map<std::string_view, std::vector<std::size_t>> by_name_;
  std::vector<std::size_t> universal_;
};

}  // namespace curio::storage::picture
