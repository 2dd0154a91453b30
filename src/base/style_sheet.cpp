/*
 * Walks style text one character at a time, gathers the names of a rule and files its declarations
 * under each class name once the "}" is reached. What is stored and handed out are views into the
 * given text, not copies. The count of rules lives in the sheet and so runs on across calls, while
 * names still waiting at the end of a call are dropped.
 */
#include "base/style_sheet.h"

#include <algorithm>
#include <cctype>

namespace curio {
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
    // The last declaration may lack its ";": for "a:1" `end` is 3, and stepping 4 on would leave
    // the view.
    declarations.remove_prefix(std::min(end + 1, declarations.size()));
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    take(Trimmed(declaration.substr(0, colon)), Trimmed(declaration.substr(colon + 1)));
  }
}

StyleSheet::Read StyleSheet::Add(std::string_view text, std::size_t most) {
  enum { kBetween, kName, kDeclarations } state = kBetween;
  std::size_t start = 0;
  // The names read since the last rule's end, which wait for their declarations.
  std::vector<std::string_view> waiting;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (state == kName) {
      if (IsSpace(c) || c == '{' || c == ',') {
        waiting.push_back(text.substr(start, at - start));
        if (++rules_ > most) return Read::kTooMany;
        state = c == ',' ? kBetween : kDeclarations;
        start = at + 1;
      }
    } else if (state == kDeclarations) {
      if (c == '{') {
        start = at + 1;
      } else if (c == '}') {
        for (const std::string_view name : waiting) {
          // For ".a,.b{x:1}" the "," sends the state back to kBetween, so both names wait here and
          // both take "x:1".
          if (name.starts_with('.')) by_class_[name.substr(1)].push_back(text.substr(start, at - start));
        }
        waiting.clear();
        state = kBetween;
      }
    } else if (!IsSpace(c) && c != '{' && c != ',') {
      start = at;
      state = kName;
    }
  }
  return waiting.empty() ? Read::kWhole : Read::kUnclosed;
}

}  // namespace curio
