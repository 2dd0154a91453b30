/*
 * Turns the text of style sheets into rules and finds those that apply to an element. Add stores a
 * sheet's text without comments, cuts it into blocks, has EachDeclaration split a block and
 * AddRule read its selectors; EachMatch later looks the rules up by id, class and name, sorts them
 * and hands on their declarations. Names and values are views into the stored texts, so they last
 * no longer than the StyleRules that holds them, and the views in a copy would still point into
 * the original.
 */
#include "storage/picture/style_rules.h"

#include <algorithm>

#include "base/text.h"

namespace curio::storage::picture {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Bytes from 0x80 up count, so a UTF-8 name stays whole. The cast is needed because std::isalnum
// is undefined for a negative char.
bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::string WithoutComments(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at, 2) == "/*") {
      const std::size_t end = text.find("*/", at + 2);
      at = end == std::string_view::npos ? text.size() : end + 2;
      kept += ' ';
    } else if (text.substr(at, 4) == "<!--") {
      at += 4;
      kept += ' ';
    } else if (text.substr(at, 3) == "-->") {
      at += 3;
      kept += ' ';
    } else {
      kept += text[at++];
    }
  }
  return kept;
}

void EachDeclaration(std::string_view declarations,
                     const std::function<void(std::string_view name, std::string_view value, bool important)>& take) {
  while (!declarations.empty()) {
    // Without a ";" the find gives npos, which min turns into the end of the text, so the last
    // declaration needs none.
    const std::size_t end = std::min(declarations.find(';'), declarations.size());
    const std::string_view declaration = declarations.substr(0, end);
    declarations.remove_prefix(std::min(end + 1, declarations.size()));
    // The first colon parts the name from the value; later colons stay in the value.
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view value = Trim(declaration.substr(colon + 1));
    bool important = false;
    // Spaces and case around the word do not matter: "red ! Important" gives "red" and true. With
    // any other word after the last "!", the value stays whole.
    if (const std::size_t bang = value.rfind('!'); bang != std::string_view::npos) {
      if (ToLower(Trim(value.substr(bang + 1))) == "important") {
        important = true;
        value = Trim(value.substr(0, bang));
      }
    }
    const std::string_view name = Trim(declaration.substr(0, colon));
    if (!name.empty()) take(name, value, important);
  }
}

bool StyleRules::Add(std::string_view text, std::size_t most, std::vector<std::string>& not_read) {
  // A deque leaves its strings in place as it grows at the end, so views into earlier sheets still
  // hold.
  const std::string& sheet = texts_.emplace_back(WithoutComments(text));
  const std::string_view all = sheet;
  std::size_t at = 0;
  while (at < all.size()) {
    while (at < all.size() && IsSpace(all[at])) ++at;
    if (at >= all.size()) break;
    // An at-rule may end at a ";" with no block, as "@import" does; any other rule runs on to its
    // "{".
    const std::size_t open = all.find_first_of(all[at] == '@' ? "{;" : "{", at);
    if (open == std::string_view::npos) break;
    const std::string_view prelude = Trim(all.substr(at, open - at));
    if (all[open] == ';') {
      if (!prelude.starts_with("@charset")) not_read.push_back(Concat("the rule ", prelude));
      at = open + 1;
      continue;
    }
    // The block, to its closing bracket, blocks within it passed over.
    std::size_t close = open + 1;
    // If the block is never closed, this stops at the end of the text, and the min below takes all
    // that is left.
    for (int depth = 1; close < all.size(); ++close) {
      if (all[close] == '{') ++depth;
      if (all[close] == '}' && --depth == 0) break;
    }
    const std::string_view block = all.substr(open + 1, std::min(close, all.size()) - open - 1);
    at = close + 1;
    if (prelude.starts_with('@')) {
      not_read.push_back(Concat("the rule ", prelude.substr(0, prelude.find_first_of(" \t\r\n"))));
      continue;
    }
    const std::size_t index = blocks_.size();
    std::vector<Declared>& declared = blocks_.emplace_back();
    EachDeclaration(block, [&](std::string_view name, std::string_view value, bool important) {
      declared.push_back({name, value, important});
    });
    // With "<=", an empty prelude or one that ends in a comma still yields an empty selector,
    // which AddRule tells as not read. "a,b" is cut at 0 and 2, and the next start, 4, ends the
    // loop.
    for (std::size_t start = 0; start <= prelude.size();) {
      const std::size_t comma = std::min(prelude.find(',', start), prelude.size());
      const std::string_view selector = Trim(prelude.substr(start, comma - start));
      // The count goes on from sheet to sheet. When it passes the limit, the rules added before
      // stay in place.
      if (++selectors_ > most) return false;
      AddRule(selector, index, not_read);
      start = comma + 1;
    }
  }
  return true;
}

void StyleRules::AddRule(std::string_view selector, std::size_t block, std::vector<std::string>& not_read) {
  Rule rule;
  rule.order = rules_.size();
  rule.block = block;
  std::size_t at = 0;
  const auto name_at = [&](std::size_t from) {
    std::size_t end = from;
    while (end < selector.size() && IsNameCharacter(selector[end])) ++end;
    return end;
  };
  bool read = !selector.empty();
  if (read && selector[0] == '*') {
    at = 1;
  } else if (read && IsNameCharacter(selector[0])) {
    at = name_at(0);
    rule.name = selector.substr(0, at);
    rule.specificity += 1;
  }
  while (read && at < selector.size()) {
    const char kind = selector[at];
    const std::size_t end = name_at(at + 1);
    // Only a "." or "#" with a name straight after it may follow, so a space, ">", ":" or "["
    // leaves the whole selector unread.
    if ((kind != '.' && kind != '#') || end == at + 1) {
      read = false;
      break;
    }
    const std::string_view name = selector.substr(at + 1, end - at - 1);
    if (kind == '#') {
      // An element has one id, so "#a#b" is not read; "#a#a" is, and weighs 2,000,000.
      if (!rule.id.empty() && rule.id != name) read = false;
      rule.id = name;
      rule.specificity += 1'000'000;
    } else {
      rule.classes.push_back(name);
      // "path.leaf" weighs 1,001: 1 for the name and 1,000 for the class.
      rule.specificity += 1'000;
    }
    at = end;
  }
  if (!read) {
    not_read.push_back(Concat("the selector \"", selector, "\""));
    return;
  }
  const std::size_t index = rules_.size();
  // "path.leaf" is filed under "leaf" alone; EachMatch checks the name and any further classes
  // once it finds the rule there.
  if (!rule.id.empty()) {
    by_id_[rule.id].push_back(index);
  } else if (!rule.classes.empty()) {
    by_class_[rule.classes.front()].push_back(index);
  } else if (!rule.name.empty()) {
    by_name_[rule.name].push_back(index);
  } else {
    universal_.push_back(index);
  }
  rules_.push_back(std::move(rule));
}

void StyleRules::EachMatch(std::string_view name, std::string_view id, std::string_view classes, double& looked_at,
                           const std::function<void(const Declared&)>& take) const {
  if (rules_.empty()) return;
  std::vector<std::string_view> own;
  for (std::size_t at = 0; at < classes.size();) {
    while (at < classes.size() && IsSpace(classes[at])) ++at;
    std::size_t end = at;
    while (end < classes.size() && !IsSpace(classes[end])) ++end;
    const std::string_view each = classes.substr(at, end - at);
    // A repeated class is dropped, since class="a a" would otherwise match the rules under "a"
    // twice.
    if (end > at && std::ranges::find(own, each) == own.end()) own.push_back(each);
    at = end;
  }
  std::vector<const Rule*> matched;
  const auto consider = [&](const std::vector<std::size_t>& candidates) {
    // Candidates that fail the checks below count too.
    looked_at += static_cast<double>(candidates.size());
    for (const std::size_t index : candidates) {
      const Rule& rule = rules_[index];
      if (!rule.name.empty() && rule.name != name) continue;
      if (!rule.id.empty() && rule.id != id) continue;
      if (!std::ranges::all_of(rule.classes,
                               [&](std::string_view needed) { return std::ranges::find(own, needed) != own.end(); })) {
        continue;
      }
      // Each rule stands under one of what it needs, which the element names once.
      matched.push_back(&rule);
    }
  };
  const auto in = [&](const auto& map, std::string_view key) {
    if (const auto found = map.find(key); found != map.end()) consider(found->second);
  };
  if (!id.empty()) in(by_id_, id);
  for (const std::string_view each : own) in(by_class_, each);
  in(by_name_, name);
  consider(universal_);
  // No two rules share an order, so the result is fixed although this sort is not a stable one.
  std::ranges::sort(matched, [](const Rule* one, const Rule* other) {
    return one->specificity != other->specificity ? one->specificity < other->specificity : one->order < other->order;
  });
  // `!important` does not change the order here; `take` gets the flag with each declaration. It
  // must not call Add on this object, which can move the rules and blocks being walked.
  for (const Rule* rule : matched) {
    const std::vector<Declared>& declared = blocks_[rule->block];
    looked_at += static_cast<double>(declared.size());
    for (const Declared& declaration : declared) take(declaration);
  }
}

}  // namespace curio::storage::picture
