/*
 * Parses the small markup of texts into plain text and spans of equal weight and colour.
 * FromMarkup goes from left to right: a known tag changes the set of open tags, and everything
 * else is appended under the tags open at that point. Span bounds are byte offsets into the text
 * without tags.
 */
#include "engine/scene/stage/rich_text.h"

#include <algorithm>

#include "base/text.h"

namespace curio::stage {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The value of ` r='0.5'` in a tag, given " r=". A channel that cannot be read is 0.
double ChannelOf(std::string_view tag, std::string_view key) {
  const std::size_t at = tag.find(key);
  if (at == kNone) return 0;
  std::string_view value = tag.substr(at + key.size());
  if (value.starts_with('\'') || value.starts_with('"')) value.remove_prefix(1);
  return std::clamp(ParseNumber(value.substr(0, value.find_first_of("'\" >"))).value_or(0), 0.0, 1.0);
}

// The tags that are open at some point of the text.
class OpenTags {
 public:
  // False when it is no tag of ours.
  bool Apply(std::string_view tag) {
    // Tags must match exactly, in lower case. Bold is counted, so nested <b> tags need as many
    // closings; colours form a stack whose top applies.
    if (tag == "<b>") {
      ++bold_;
    } else if (tag == "</b>") {
      bold_ = std::max(bold_ - 1, 0);
    } else if (tag.starts_with("<color ")) {
      colors_.push_back({ChannelOf(tag, " r="), ChannelOf(tag, " g="), ChannelOf(tag, " b=")});
    } else if (tag == "</color>") {
      if (!colors_.empty()) colors_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  void Append(RichText& rich, std::string_view piece) const {
    const bool bold = bold_ > 0;
    const std::optional<Color> color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
    // Extends the last span if nothing has changed, so neighbours always differ and the spans
    // cover the text without gaps.
    if (rich.spans.empty() || rich.spans.back().bold != bold || rich.spans.back().color != color) {
      rich.spans.push_back({rich.text.size(), 0, bold, color});
    }
    rich.text += piece;
    rich.spans.back().end = rich.text.size();
  }

 private:
  int bold_ = 0;
  std::vector<Color> colors_;
};

}  // namespace

RichText RichText::Plain(std::string_view text) { return {std::string(text), {{0, text.size()}}}; }

// "a<b>c</b>" becomes "ac" with a plain span from 0 to 1 and a bold one from 1 to 2.
RichText RichText::FromMarkup(std::string_view markup) {
  RichText rich;
  OpenTags tags;
  while (!markup.empty()) {
    const std::size_t close = markup.front() == '<' ? markup.find('>') : kNone;
    if (close != kNone && tags.Apply(markup.substr(0, close + 1))) {
      markup.remove_prefix(close + 1);
      continue;
    }
    // Searching from 1 takes in a "<" that opened no tag, so each round consumes something. In "<x
    // <b>y", the piece is "<x " and <b> is still found next.
    const std::string_view piece = markup.substr(0, markup.find('<', 1));
    tags.Append(rich, piece);
    markup.remove_prefix(piece.size());
  }
  return rich;
}

}  // namespace curio::stage
